#pragma once
#include "engine/core/Component.h"

namespace game {

// Marks the boot scene; it has no behaviour of its own.
class InitScene : public eng::Component {};

}  // namespace game
