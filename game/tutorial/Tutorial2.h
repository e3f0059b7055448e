#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/core/events/EventTypes.h"
#include "game/tutorial/TutorialCtrlBase.h"
#include "game/tutorial/TutorialKeyEnum.h"

namespace game {

class IntervalTimer;

// The second link of the first-start chain: from the upgrade button to the zone tab and the unlock of the beginner
// slope, paid by a gift of 30 coins; a scripted guest at the belt's head then goes skiing, and the tutorial ends
// when the last window has closed.
class Tutorial2 : public TutorialCtrlBase {
public:
    static constexpr int kGiftCoins = 30;
    static constexpr float kLayerResumeInterval = 30;

    std::string tutorialKey() const override { return TutorialKeyEnum::newer2; }
    void StartTutorial(Action obj) override;
    void Complete() override;
    void OnDestroy() override;

private:
    void Step1();
    void Step2();
    void Step3();
    // The slope's unlock is left out: the guest lines up and the tutorial ends.
    void SkipUnlock();
    // A window the tutorial's tap opens reported as not opening: the unlock step is skipped, the chain goes on.
    Action SkipIfWindowFails();
    void StopListeningToWindows();
    void PointAtUnlock(eng::Button& unlockButton);
    void OnUpgradeWindowOpen(eng::GameObject* go);
    void OnCongratulation(eng::GameObject* go);
    void OnAllWindowRemove(WindowBase* window);
    void BindEvent();
    void RemoveEvent();
    void DestroyLayer(parkObjIdEnum parkObjId);
    void OnGuestRemove(Guest* guest);
    // The guest's step is done and it stands in the belt's queue.
    void LineUpGuest();
    void Finish();
    void StopInterval();

    eng::Ref<eng::GameObject> _guest;
    eng::Ref<eng::GameObject> _upgradeWindow;
    // Set once the window the last tap opens has opened, so a later failure of its key is not this tutorial's.
    std::shared_ptr<bool> _windowAnswered = std::make_shared<bool>(false);
    std::shared_ptr<IntervalTimer> _layerInterval;
};

}  // namespace game
