#pragma once
#include "game/core/windows/PageBase.h"

namespace game {

// The hunt's rules page, shown and closed by the hunt tutorial; its content is all template.
class TreasureHuntTipsPage : public PageBase {};

}  // namespace game
