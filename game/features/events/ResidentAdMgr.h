#pragma once
#include <functional>

#include "game/core/util/SceneInstance.h"

namespace game {

// The main page's resident profit-boost button. Init will show or hide it by today's use once the button exists.
class ResidentAdMgr : public SceneInstance<ResidentAdMgr> {
public:
    // The main page's boost button, set up once at start; start-up wires it.
    static inline std::function<void()> initBubble;

    void Init() {
        if (initBubble) initBubble();
    }
};

}  // namespace game
