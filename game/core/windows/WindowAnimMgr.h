#pragma once
#include "engine/core/Component.h"

namespace game {

// Holds the window animations' scene place; the animations themselves are the windows' own controllers.
class WindowAnimMgr : public eng::Component {
public:
    void Init() {}
};

}  // namespace game
