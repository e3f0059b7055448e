#pragma once
#include "game/core/util/SceneInstance.h"

namespace game {

// The main page's praise bar and profit state. Init will draw the bar and follow praise once the bar exists.
class PraiseAndProfitStateMgr : public SceneInstance<PraiseAndProfitStateMgr> {
public:
    void Init() {}
};

}  // namespace game
