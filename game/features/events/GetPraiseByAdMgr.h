#pragma once
#include <functional>

#include "engine/core/Singleton.h"

namespace game {

// Praise offered for an ad. Init will set up the star bubble and its timer once the event exists.
class GetPraiseByAdMgr {
public:
    static GetPraiseByAdMgr& Instance() { return eng::SingletonInstance<GetPraiseByAdMgr>(); }
    // The main page's star bubble, set up hidden at start; start-up wires it.
    static inline std::function<void()> initBubble;

    void Init() {
        if (initBubble) initBubble();
    }
};

}  // namespace game
