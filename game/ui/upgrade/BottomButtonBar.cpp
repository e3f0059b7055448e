/*
 * Drives the bottom bar's upgrade buttons. Start shows the quick-upgrade state and then repeats
 * the check on a one-second timer, which OnDestroy stops. CanConvenientUpgrade goes through the
 * building configs and reduces their states to one, which picks the lit button, the grey one or
 * neither. A tap on the lit button builds a dialog from the template that Awake hid.
 */
#include "game/ui/upgrade/BottomButtonBar.h"

#include "engine/data/TemplateInstantiator.h"
#include "game/core/config/BuildingConfigMgr.h"
#include "game/core/time/IntervalTimer.h"
#include "game/core/time/TimeMgr.h"
#include "game/core/util/LogUtil.h"
#include "game/core/windows/WindowMgr.h"
#include "game/core/windows/WindowPrefabKeyEnum.h"
#include "game/services/AnalysisMgr.h"
#include "game/state/rules/BuildingUpgradeRules.h"
#include "game/ui/upgrade/ConvenientUpgradeDialog.h"
#include "game/ui/upgrade/UpgradeOpeners.h"
#include "game/ui/upgrade/UpgradeUi.h"
#include "game/ui/windows/CongratulateGainPraiseWindow.h"

namespace game {

void BottomButtonBar::Awake() {
    instance = this;
    // The dialog in the bar is only a template; OnConvenientUpgradeButton makes the one the player
    // sees.
    upgrade_ui::Show(convenientUpgradeDialog, false);
    auto bind = [this](const eng::Ref<eng::Button>& button, void (BottomButtonBar::*handler)()) {
        if (eng::Button* b = button.Get()) b->onClick.AddListener(eng::Delegate<>::Method(this, handler));
    };
    bind(upgradeButton, &BottomButtonBar::OnUpgradeButton);
    bind(convenientUpgradeButtonLight, &BottomButtonBar::OnConvenientUpgradeButton);
    bind(test_WatchAdGetPraiseButton, &BottomButtonBar::OnWatchAdGetPraiseButton);
    bind(test_GetPraiseButton, &BottomButtonBar::OnGetPraiseButton);
}

void BottomButtonBar::Start() {
    ShowUpgradeButton();
    if (!TimeMgr::instance) return;
    // The timer's callback checks this Ref on each tick, so a tick after the bar is gone does
    // nothing.
    eng::Ref<BottomButtonBar> self(this);
    _refresh = TimeMgr::instance->IntervalByTimer(1, [self] {
        if (BottomButtonBar* bar = self.Get()) bar->ShowUpgradeButton();
    });
}

void BottomButtonBar::OnDestroy() {
    if (_refresh) _refresh->Stop();
    _refresh.reset();
    // A newer bar may already have put itself here in Awake; its pointer must survive this one's
    // end.
    if (instance == this) instance = nullptr;
}

BottomButtonBar::CanConvenientUpgradeStateEnum BottomButtonBar::CanConvenientUpgrade() {
    // Holds until a building below its maximum turns up. With no configs at all it stays true,
    // giving AllMax and no quick-upgrade button.
    bool allMax = true;
    for (const BuildingConfig& config : BuildingConfigMgr::Instance().GetBuildingConfigs()) {
        const ParkObjStateEnum state = BuildingUpgradeRules::GetBuildingQuickUpgradeData(config).state;
        // One buyable building settles it, whatever the rest are. Two buildings, one at MaxLevel
        // and one neither there nor buyable, give NotYet; if the second becomes CanBuy, the result
        // is Can.
        if (state == ParkObjStateEnum::CanBuy) return CanConvenientUpgradeStateEnum::Can;
        if (state != ParkObjStateEnum::MaxLevel) allMax = false;
    }
    return allMax ? CanConvenientUpgradeStateEnum::AllMax : CanConvenientUpgradeStateEnum::NotYet;
}

void BottomButtonBar::ShowUpgradeButton() {
    const CanConvenientUpgradeStateEnum state = CanConvenientUpgrade();
    // AllMax matches neither line, so both buttons hide.
    upgrade_ui::Show(convenientUpgradeButtonLight, state == CanConvenientUpgradeStateEnum::Can);
    upgrade_ui::Show(convenientUpgradeButtonGray, state == CanConvenientUpgradeStateEnum::NotYet);
}

void BottomButtonBar::OnUpgradeButton() {
    // Cleared by BlockUpgradeBtnClick until ResumeUpgradeBtnClick; the quick-upgrade button does
    // not look at it.
    if (!canUpgradeBtnClick) return;
    UpgradeOpeners::OpenUpgradeWindow(nullptr);
}

void BottomButtonBar::OnConvenientUpgradeButton() {
    if (ConvenientUpgradeDialog::instance) return;  // one dialog at a time
    auto* dialog = upgrade_ui::NewRow(convenientUpgradeDialog, convenientUpgradeDialogFather.Get());
    if (!dialog) return;
    dialog->Init();
    // Reported only once a dialog exists, so taps that open nothing are not counted.
    AnalysisMgr::Instance().ClickEnterQuickUpdateButton();
}

void BottomButtonBar::OnWatchAdGetPraiseButton() {
    if (!WindowMgr::instance) return;
    // Shown as a plain WindowBase with no set-up call, unlike the praise window below, whose Init
    // must be called once it exists.
    WindowMgr::instance->ShowAsync<WindowBase>(WindowPrefabKeyEnum::addStarByAdWindow, [](WindowBase* window) {
        if (window) LogUtil::Log("成功生成看广告得满意度窗口!");
    });
}

void BottomButtonBar::OnGetPraiseButton() {
    if (!WindowMgr::instance) return;
    WindowMgr::instance->ShowAsync<CongratulateGainPraiseWindow>(
        WindowPrefabKeyEnum::congratulateGainPraiseWindow, [](CongratulateGainPraiseWindow* window) {
            if (!window) return;
            LogUtil::Log("成功生成看广告得满意度窗口!");
            window->Init(10);
        });
}

}  // namespace game
