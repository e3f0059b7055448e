#pragma once
#include "engine/core/Singleton.h"

namespace game {

// The park rating's main-page side. Init will show the rating's can-upgrade bubble and follow its re-check
// events once the top bar has the bubble.
class EvaluationSystemMgr {
public:
    static EvaluationSystemMgr& Instance() { return eng::SingletonInstance<EvaluationSystemMgr>(); }
    void Init() {}
};

}  // namespace game
