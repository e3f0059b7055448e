#pragma once
#include "engine/core/Ref.h"
#include "game/tutorial/TutorialCtrlBase.h"
#include "game/tutorial/TutorialKeyEnum.h"

namespace game {

// The last link of the first-start chain: three taps on the mascot (or 15 s without them), its refill window with
// a free button, then the task picture flying into the main-task button, the main-task window and a closing word.
class Tutorial4 : public TutorialCtrlBase {
public:
    static constexpr int kMascot = 34000;
    static constexpr float kPassOnSeconds = 15;

    int clickCount = 3;
    bool hasClick = false;
    bool isPassStep2 = false;

    std::string tutorialKey() const override { return TutorialKeyEnum::newer4; }
    void StartTutorial(Action obj) override;
    void Complete() override;
    void OnDestroy() override;

private:
    void Step1();
    void Step2();
    void OnMascotClick();
    void TryProcessIfNotPassClickMascotTutorial();
    void Step2Point5();
    void OnMascotRecoverWindowInit(eng::GameObject* go);
    void OnMascotRecoverWindowOpen(eng::GameObject* go);
    void Step3();
    void Step4();
    // Past a refill that did not happen (no window, no free button, the window gone first): on to the task.
    void GoOnWithoutRefill();
    void Step5();
    void Step6();
    void OnMainTaskWindowShow(eng::GameObject* go);
    void OnMainTaskWindowClose(eng::GameObject* go);
    // The last word; its tap completes.
    void ShowClosingWord();
    // Until the first frame with a touch on the screen: that touch is reported unless the tapping step is over.
    void UpdateToCheckClick();
    void StopListeningToMascot();
    void StopListeningToWindows();
    // The mascot's point in the main page's space plus (0, dy).
    eng::Vector2 BelowMascot(float dy) const;

    eng::Ref<eng::GameObject> _mascotRecoverWindow;
    // Set once the window the last tap opens has opened, so a later failure of its key is not this tutorial's.
    std::shared_ptr<bool> _windowAnswered = std::make_shared<bool>(false);
    bool listeningToMascot_ = false;
};

}  // namespace game
