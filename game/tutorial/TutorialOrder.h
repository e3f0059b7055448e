#pragma once
#include "engine/core/Ref.h"
#include "game/tutorial/TutorialCtrlBase.h"
#include "game/tutorial/TutorialKeyEnum.h"

namespace game {

// Introduces the order board once it unlocks: the camera onto the office and its unlock, a tap on the office
// through a hole in the mask, one order tile and the details of the order window, the window's exit and at last
// the order button of the main page.
class TutorialOrder : public TutorialCtrlBase {
public:
    static constexpr int kOffice = 20100;
    static constexpr float kHoleSize = 350;

    std::string tutorialKey() const override { return TutorialKeyEnum::order; }
    void StartTutorial(Action obj) override;
    void Complete() override;
    void OnDestroy() override;

private:
    void Step1();
    void Step2();
    void Step3();
    void OnOfficeClick();
    void OnWindowOpen(eng::GameObject* go);
    void Step4();
    void Step5();
    void Step6();
    void Step7();
    // A step whose target is missing ends the tutorial with an error line.
    void Abort(const std::string& why);
    void StopListening();

    eng::Ref<eng::GameObject> orderSystemWindow;
    // Set once the order window has opened, so a later failure of its key is not this tutorial's.
    std::shared_ptr<bool> _windowAnswered = std::make_shared<bool>(false);
};

}  // namespace game
