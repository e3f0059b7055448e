#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/GridLayoutGroup.h"
#include "game/tutorial/TutorialCtrlBase.h"
#include "game/tutorial/TutorialKeyEnum.h"

namespace game {

// The third link of the first-start chain: from the upgrade button to the belt's cell on the device page, its
// detail window and the purchase, paid by a gift of 168 coins.
class Tutorial3 : public TutorialCtrlBase {
public:
    static constexpr int kDevice = 34120;
    static constexpr int kGiftCoins = 168;

    std::string tutorialKey() const override { return TutorialKeyEnum::newer3; }
    void StartTutorial(Action obj) override;
    void Complete() override;
    void OnDestroy() override;

private:
    void Step1();
    void Step2();
    void Step3();
    void Step4();
    void Step5();
    void Step6();
    void OnUpgradeWindowOpen(eng::GameObject* go);
    void OnDeviceDetailWindowOpen(eng::GameObject* go);
    void StopListening();
    // The device grid laid out again, once the belt's cell has gone back or the tutorial ends.
    void ResumeGridLayout();
    // A window the tutorial's tap opens reported as not opening: the belt step is skipped, the chain goes on.
    Action SkipIfWindowFails(const char* key);

protected:
    void ReleaseHeld() override;

private:

    eng::Ref<eng::GameObject> _upgradeWindow;
    eng::Ref<eng::GameObject> _deviceDetailWindow;
    // The device page's grid, held still while the belt's cell is lifted out of it.
    eng::Ref<eng::GridLayoutGroup> _pausedGrid;
    // Set once the window the last tap opens has opened, so a later failure of its key is not this tutorial's.
    std::shared_ptr<bool> _windowAnswered = std::make_shared<bool>(false);
};

}  // namespace game
