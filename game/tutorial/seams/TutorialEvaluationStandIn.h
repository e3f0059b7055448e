#pragma once
#include "game/core/util/LogUtil.h"
#include "game/tutorial/seams/ITutorialEvaluation.h"

namespace game {

// Until the top bar and the rating window are wired: no badge and no rating window.
class TutorialEvaluationStandIn : public ITutorialEvaluation {
public:
    eng::Button* EvaluationBadge() override {
        LogUtil::LogWarn("tutorial: the rating badge is not wired");
        return nullptr;
    }
    bool IsEvaluationWindow(eng::GameObject&) override { return false; }
    eng::GameObject* CurLevelContainer(eng::GameObject&) override { return nullptr; }
    eng::GameObject* NextLevelContainer(eng::GameObject&) override { return nullptr; }
    eng::Button* CanJoinButton(eng::GameObject&) override { return nullptr; }
};

template <class Interface>
struct TutorialStandIn;
template <>
struct TutorialStandIn<ITutorialEvaluation> {
    using type = TutorialEvaluationStandIn;
};

}  // namespace game
