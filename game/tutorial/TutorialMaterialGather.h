#pragma once
#include "engine/core/Ref.h"
#include "game/tutorial/TutorialCtrlBase.h"
#include "game/tutorial/TutorialKeyEnum.h"

namespace game {

// Introduces material gathering once the feature unlocks: the material button, the camera onto the glacier
// forest's site, its unlock by a tap (by itself after 10 s), its window and one gathering picked, finished for
// free and collected.
class TutorialMaterialGather : public TutorialCtrlBase {
public:
    static constexpr float kStep2Fallback = 10;

    std::string tutorialKey() const override { return TutorialKeyEnum::materialGather; }
    void StartTutorial(Action obj) override;
    void Complete() override;
    void OnDestroy() override;

private:
    void Step1();
    void Step2();
    void OnSiteClick();
    void OnWindowShow(eng::GameObject* go);
    void Step3();
    void Step4();
    void Step5();
    void Step6();
    void Step7();
    void Abort(const std::string& why);
    // Ends the tutorial when the gathering window goes while a step waits on one of its buttons.
    Action WindowGone();
    void StopListening();

    bool _hasClickStep2 = false;
    eng::Ref<eng::GameObject> gatherMaterialWindow;
    // Set once the gathering window has opened, so a later failure of its key is not this tutorial's.
    std::shared_ptr<bool> _windowAnswered = std::make_shared<bool>(false);
};

}  // namespace game
