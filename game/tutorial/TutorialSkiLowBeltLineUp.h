#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "game/tutorial/TutorialCtrlBase.h"
#include "game/tutorial/TutorialKeyEnum.h"
#include "game/tutorial/seams/ITutorialBeltLineUp.h"

namespace game {

// Introduces the quick upgrade: the first belt's line filled with scripted walkers and the belts stopped, a gift of
// 200 coins, the main page's quick-upgrade button shown for good, the dialog's row of the slope's house and the
// belt-speed button of its ring.
class TutorialSkiLowBeltLineUp : public TutorialCtrlBase {
public:
    static constexpr int kGiftCoins = 200;

    std::string tutorialKey() const override { return TutorialKeyEnum::skiLowBeltLineUp; }
    void StartTutorial(Action obj) override;
    void Complete() override;
    void OnDestroy() override;

    size_t MockGuestCount() const { return _mockGuests.size(); }

private:
    void FillSkiLowBeltQueueWithMockGuest();
    void RemoveSkiLowBeltQueueMockGuest();
    void Step1();
    void Step2();
    void Step3();
    void Step4();
    void OnCopyTapped();
    void Step5();
    void LiftBeltSpeedButton();
    void DestroyCopy();
    void ErrorExit(const std::string& line);

    std::vector<TutorialMockGuest> _mockGuests;
    eng::Ref<eng::GameObject> _convenientUpgradeItem;
    eng::Ref<eng::GameObject> _newConvenientUpgradeItem;
    std::shared_ptr<eng::Delegate<>> _copyStepHandler;
    bool _completed = false;
};

}  // namespace game
