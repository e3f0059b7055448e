/*
 * Draws one building's quick-upgrade state and handles a tap on it. Init stores the building and
 * draws, coin events trigger a new look at the rules, and UpdateByState redraws from a freshly
 * computed record. The tap asks the rules again instead of relying on the drawn state, then either
 * sends the camera to the building and destroys the dialog or shows a toast. OnDestroy must drop
 * the coin listener, since EventMgr would otherwise keep a delegate to a dead row.
 */
#include "game/ui/upgrade/ConvenientUpgradeItem.h"

#include "game/core/config/BuildingConfigMgr.h"
#include "game/core/events/EventMgr.h"
#include "game/core/localisation/LocalizationMgr.h"
#include "game/core/util/CommonClassExtension.h"
#include "game/services/AnalysisMgr.h"
#include "game/state/handlers/ItemDataHandler.h"
#include "game/state/rules/BuildingUpgradeRules.h"
#include "game/ui/upgrade/ConvenientUpgradeDialog.h"
#include "game/ui/upgrade/IUpgradePark.h"
#include "game/ui/upgrade/UpgradeUi.h"

namespace game {

void ConvenientUpgradeItem::Init(const BuildingQuickUpgradeData& data, ConvenientUpgradeDialog* dialog) {
    _buildingQuickUpgradeData = data;
    _fatherGameObject = eng::Ref<ConvenientUpgradeDialog>(dialog);
    buildingId = data.parkObjId;
    // A null result leaves the row with the record it was given: no picture is set, UpdateByState
    // keeps the data and taps are ignored.
    _buildingConfig = BuildingConfigMgr::Instance().GetBuildingConfig(buildingId);
    _isCoinEnoughLastUpdate = ItemDataHandler::Instance().IsCoinEnough(data.needCoin);
    if (_buildingConfig) CommonClassExtension::SetBuildingSpriteAsync(itemImage.Get(), _buildingConfig->img);
    UpdateByState();
    if (eng::Button* b = upgradeButton.Get())
        b->onClick.AddListener(eng::Delegate<>::Method(this, &ConvenientUpgradeItem::OnUpgradeButtonClicked));
    EventMgr::Instance().coinChange.AddListener(eng::Delegate<>::Method(this, &ConvenientUpgradeItem::OnCoinChange));
    _subscribed = true;
}

void ConvenientUpgradeItem::OnDestroy() {
    if (_subscribed)
        EventMgr::Instance().coinChange.RemoveListener(
            eng::Delegate<>::Method(this, &ConvenientUpgradeItem::OnCoinChange));
}

void ConvenientUpgradeItem::UpdateByState() {
    ++_drawCount;
    // Refreshing first means that the switch below and DrawnState use the same record. At Init
    // this replaces the copy just passed in, provided a config exists.
    if (_buildingConfig) _buildingQuickUpgradeData = BuildingUpgradeRules::GetBuildingQuickUpgradeData(*_buildingConfig);
    // The row is redrawn in place, so whatever the previous state showed has to go before the new
    // state's parts appear.
    for (const eng::Ref<eng::Image>* part : {&arrowImage, &coinImage, &expImage, &lockedImage, &maxImage})
        upgrade_ui::Show(*part, false);
    upgrade_ui::Show(needValueText, false);
    upgrade_ui::Show(maxText, false);
    eng::Image* picture = itemImage.Get();
    // Restores full opacity, which an earlier dimmed state may have lowered to 0.2.
    if (picture) picture->color = {1, 1, 1, 1};
    const auto& data = _buildingQuickUpgradeData;
    // Shared by the three blocked states; needValueText carries the experience, the coins or the
    // locked label, depending on the icon.
    auto dimmed = [&](const eng::Ref<eng::Image>& icon, const std::string& value) {
        upgrade_ui::Show(icon, true);
        upgrade_ui::Show(needValueText, true);
        upgrade_ui::SetText(needValueText, value);
        if (picture) picture->color.a = 0.2f;
    };
    switch (data.state) {
        case ParkObjStateEnum::CanBuy:
            upgrade_ui::Show(arrowImage, true);
            break;
        case ParkObjStateEnum::InsufficientExp:
            dimmed(expImage, std::to_string(data.needExp));
            break;
        case ParkObjStateEnum::InsufficientCoin:
            dimmed(coinImage, data.needCoin.GetShowString());
            break;
        case ParkObjStateEnum::NotUnlock:
            dimmed(lockedImage, LocalizationMgr::GetText("UI_MainPage_QuickUpdate_Locked"));
            break;
        // Any state not named above is drawn as the maximum, so a new enum value would end up
        // here.
        default:
            upgrade_ui::Show(maxImage, true);
            upgrade_ui::Show(maxText, true);
            upgrade_ui::SetText(maxText, LocalizationMgr::GetText("UI_MainPage_QuickUpdate_Max"));
            break;
    }
}

void ConvenientUpgradeItem::OnCoinChange() {
    // A buyable entry carries its first candidate's price, so the coins alone can miss a change of state.
    const bool owned = ItemDataHandler::Instance().IsCoinEnough(_buildingQuickUpgradeData.needCoin);
    const ParkObjStateEnum drawn = _buildingQuickUpgradeData.state;
    // Without a config there is nothing to recompute, so only the coin flag can cause a redraw.
    const ParkObjStateEnum fresh =
        _buildingConfig ? BuildingUpgradeRules::GetBuildingQuickUpgradeData(*_buildingConfig).state : drawn;
    if (owned == _isCoinEnoughLastUpdate && fresh == drawn) return;
    _isCoinEnoughLastUpdate = owned;
    UpdateByState();
}

void ConvenientUpgradeItem::OnUpgradeButtonClicked() {
    ConvenientUpgradeDialog* dialog = _fatherGameObject.Get();
    if (!_buildingConfig || !dialog) return;
    AnalysisMgr::Instance().ClickQuickUpdateBuildingButton();
    switch (BuildingUpgradeRules::GetBuildingQuickUpgradeData(*_buildingConfig).state) {
        case ParkObjStateEnum::CanBuy:
            IUpgradePark::Get().FocusOnUpdateBuilding(buildingId);
            // Destroying the dialog ends the use of this row too, so the camera call that reads
            // buildingId comes first.
            dialog->DestroyNow();
            break;
        case ParkObjStateEnum::InsufficientExp:
            upgrade_ui::ToastKey("ShowToast_NoEnoughExp_ToUpdate");
            break;
        case ParkObjStateEnum::InsufficientCoin:
            upgrade_ui::ToastKey("ShowToast_NoEnoughCoin_ToUpdate");
            break;
        case ParkObjStateEnum::NotUnlock:
            upgrade_ui::ToastKey("showToast_NotUnlock_ToUpdate");
            break;
        default:
            upgrade_ui::ToastKey("showToast_MaxLevel");
            break;
    }
}

}  // namespace game
