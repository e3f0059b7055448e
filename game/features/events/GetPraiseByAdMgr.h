#pragma once
#include "engine/core/Singleton.h"

namespace game {

// Praise offered for an ad. Init will set up the star bubble and its timer once the event exists.
class GetPraiseByAdMgr {
public:
    static GetPraiseByAdMgr& Instance() { return eng::SingletonInstance<GetPraiseByAdMgr>(); }
    void Init() {}
};

}  // namespace game
