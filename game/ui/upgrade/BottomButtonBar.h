#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace game {

class ConvenientUpgradeDialog;
class IntervalTimer;

// The main page's bottom bar: the upgrade window's button, the quick-upgrade button (lit when a building can be
// upgraded now, grey when not yet, hidden when all are at their maximum) and two test buttons. The quick-upgrade
// state is refreshed every second while the bar exists.
class BottomButtonBar : public eng::Component {
public:
    enum class CanConvenientUpgradeStateEnum : int { Can = 0, NotYet = 1, AllMax = 2 };

    static inline BottomButtonBar* instance = nullptr;

    eng::Ref<eng::Button> upgradeButton;
    eng::Ref<eng::Button> convenientUpgradeButtonLight;
    eng::Ref<eng::Button> convenientUpgradeButtonGray;
    eng::Ref<eng::Button> test_WatchAdGetPraiseButton;
    eng::Ref<eng::Button> test_GetPraiseButton;
    eng::Ref<ConvenientUpgradeDialog> convenientUpgradeDialog;
    eng::Ref<eng::Transform> convenientUpgradeDialogFather;
    bool canUpgradeBtnClick = true;

    template <class V>
    void Reflect(V& v) {
        v("upgradeButton", upgradeButton);
        v("convenientUpgradeButtonLight", convenientUpgradeButtonLight);
        v("convenientUpgradeButtonGray", convenientUpgradeButtonGray);
        v("test_WatchAdGetPraiseButton", test_WatchAdGetPraiseButton);
        v("test_GetPraiseButton", test_GetPraiseButton);
        v("convenientUpgradeDialog", convenientUpgradeDialog);
        v("convenientUpgradeDialogFather", convenientUpgradeDialogFather);
    }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ShowUpgradeButton();
    static CanConvenientUpgradeStateEnum CanConvenientUpgrade();
    void BlockUpgradeBtnClick() { canUpgradeBtnClick = false; }
    void ResumeUpgradeBtnClick() { canUpgradeBtnClick = true; }
    eng::Button* GetUpgradeBtnForTutorial() { return upgradeButton.Get(); }

    void OnUpgradeButton();
    void OnConvenientUpgradeButton();

private:
    void OnWatchAdGetPraiseButton();
    void OnGetPraiseButton();

    std::shared_ptr<IntervalTimer> _refresh;
};

}  // namespace game
