#pragma once
#include "game/core/util/LogUtil.h"
#include "game/tutorial/seams/TutorialSeams.h"
#include "game/tutorial/seams/ITutorialEvaluation.h"

namespace game {

// Until the top bar and the rating window are wired: no badge and no rating window.
class TutorialEvaluationUnwired : public ITutorialEvaluation {
public:
    eng::Button* EvaluationBadge() override {
        LogUtil::LogErr("tutorial: the rating badge is not wired");
        return nullptr;
    }
    bool IsEvaluationWindow(eng::GameObject&) override { return false; }
    eng::GameObject* CurLevelContainer(eng::GameObject&) override { return nullptr; }
    eng::GameObject* NextLevelContainer(eng::GameObject&) override { return nullptr; }
    eng::Button* CanJoinButton(eng::GameObject&) override { return nullptr; }
};

template <>
struct TutorialUnwiredDefault<ITutorialEvaluation> {
    using type = TutorialEvaluationUnwired;
};

}  // namespace game
