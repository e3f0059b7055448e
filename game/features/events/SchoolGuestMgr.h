#pragma once
#include <functional>

#include "engine/core/Singleton.h"

namespace game {

// The school bus full of guests. Init will set up the school bubble and the bus timing once the event exists.
class SchoolGuestMgr {
public:
    static SchoolGuestMgr& Instance() { return eng::SingletonInstance<SchoolGuestMgr>(); }
    // The main page's school-bus bubble, set up hidden at start; start-up wires it.
    static inline std::function<void()> initBubble;

    void Init() {
        if (initBubble) initBubble();
    }
};

}  // namespace game
