#pragma once
#include "engine/core/Ref.h"
#include "game/tutorial/TutorialCtrlBase.h"
#include "game/tutorial/TutorialKeyEnum.h"

namespace game {

// Introduces the park rating once the player could rise to level 2: the top bar's badge, the rating window's
// current and next level, and the button that raises the rating.
class TutorialEvaluation : public TutorialCtrlBase {
public:
    static constexpr int kSdkId = 14;

    std::string tutorialKey() const override { return TutorialKeyEnum::evaluation; }
    void StartTutorial(Action obj) override;
    void Complete() override;

protected:
    void ReleaseHeld() override;

private:
    void Step1();
    void OnEvaluationWindowOpen(eng::GameObject& window);
    void Step2();
    void Step3();
    void Step4();

    eng::Ref<eng::GameObject> _evaluationSystemWindow;
};

}  // namespace game
