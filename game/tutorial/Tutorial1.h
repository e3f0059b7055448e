#pragma once
#include "engine/core/Ref.h"
#include "game/tutorial/TutorialCtrlBase.h"
#include "game/tutorial/TutorialKeyEnum.h"

namespace game {

// The first link of the first-start chain: one scripted guest's visit shown step by step (ticket, rental,
// changing rooms, the belt's head), five texts each dismissed by a tap anywhere, spawning off throughout.
class Tutorial1 : public TutorialCtrlBase {
public:
    std::string tutorialKey() const override { return TutorialKeyEnum::newer1; }
    void StartTutorial(Action obj) override;
    void Complete() override;

private:
    void Step0();
    void Step1();
    void Step2();
    void Step3();
    void Step4();
    void Step5();
    void Step6();
    void Step7();
    // A member step of this tutorial, dropped when the tutorial is gone.
    Action Later(void (Tutorial1::*step)());
    // The y of the guest's position on the main page.
    float GuestInterfaceY() const;

    eng::Ref<eng::GameObject> guest;
};

}  // namespace game
