#pragma once
#include "engine/core/Ref.h"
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

    eng::Ref<eng::GameObject> _upgradeWindow;
    eng::Ref<eng::GameObject> _deviceDetailWindow;
};

}  // namespace game
