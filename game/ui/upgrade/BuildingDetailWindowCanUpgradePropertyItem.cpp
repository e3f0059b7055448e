/*
 * Fills one property row of the building window and keeps its buy button in step with the player's
 * coins and experience. Init chooses the config row to offer, stores whether each resource
 * suffices, draws the right-hand part and subscribes to the two change events. The handlers
 * recompute their own flag and redraw when it flips, so the stored flags match what is on screen.
 * A tap on the buy button passes through BuildingUpgradeRules, then the shared upgrade event, then
 * BuildingUpgradePresentation. OnDestroy removes the event subscriptions.
 */
#include "game/ui/upgrade/BuildingDetailWindowCanUpgradePropertyItem.h"

#include "game/core/config/BuildingConfigMgr.h"
#include "game/core/events/EventMgr.h"
#include "game/core/localisation/LocalizationMgr.h"
#include "game/core/util/CommonClassExtension.h"
#include "game/core/util/LogUtil.h"
#include "game/core/windows/WindowBase.h"
#include "game/state/handlers/BuildingDataHandler.h"
#include "game/state/handlers/ItemDataHandler.h"
#include "game/state/records/BuildingDTO.h"
#include "game/state/rules/BuildingUpgradeRules.h"
#include "game/ui/upgrade/BuildingUpgradePresentation.h"
#include "game/ui/upgrade/UpgradeUi.h"

namespace game {
namespace {

constexpr eng::Color kShortColor{1, 0.4235294f, 0.2901961f, 1};

}  // namespace

void BuildingDetailWindowCanUpgradePropertyItem::Init(const BuildingConfig& buildingConfig, PropertyIdEnum propertyId,
                                                      bool isShowLine, WindowBase* window) {
    _buildingConfig = &buildingConfig;
    _window = eng::Ref<WindowBase>(window);
    propertyIdEnum = propertyId;
    _buildingDTO = BuildingDataHandler::Instance().GetBuildingData(buildingConfig.buildingId);
    // With no saved record the level is -1, so the row offered below is level 0; with an owned
    // level of 3 that is not the maximum it is level 4.
    const int level = _buildingDTO ? _buildingDTO->GetLevelById(static_cast<int>(propertyId)) : -1;
    auto& configs = BuildingConfigMgr::Instance();
    const BuildingUpgradeConfig* current = configs.GetBuildingUpgradeConfig(propertyId, level);
    _isMaxLevel = current && current->IsMaxLevel();
    // At the maximum the owned row itself is kept, so the name, level and values are still filled
    // although nothing more can be bought.
    _buildingUpgradeConfig = _isMaxLevel ? current : configs.GetBuildingUpgradeConfig(propertyId, level + 1);
    // Leaving here keeps _subscribed false, so no event handler can reach UpdateRightPart with a
    // null config.
    if (!_buildingUpgradeConfig) {
        LogUtil::LogErr("building window: no level row for property " + std::to_string(static_cast<int>(propertyId)));
        gameObject().SetActive(false);
        return;
    }
    _buildingUpgradeDescConfig = configs.GetBuildingUpgradeDescConfig(_buildingUpgradeConfig->type);
    // Both flags must be set before UpdateRightPart, which reads them instead of asking
    // ItemDataHandler again.
    _isCoinEnoughLastUpdate = IsCoinOwned();
    _isExpEnoughLastUpdate = IsExpOwned();

    const BuildingUpgradeConfig& shown = *_buildingUpgradeConfig;
    if (eng::Text* t = propertyNameAndLevel.Get())
        upgrade_ui::FillText(propertyNameAndLevel, t->text, LocalizationMgr::GetText(shown.name),
                             std::to_string(shown.level));
    CommonClassExtension::SetPropertySpriteAsync(propertyImage.Get(), static_cast<int>(propertyId));
    upgrade_ui::SetText(propertyDescText, LocalizationMgr::GetText(shown.upgradeDesc));
    upgrade_ui::SetText(propertyValueText, "+" + shown.upgradeDescValue);
    if (eng::Text* t = getExpValueText.Get())
        upgrade_ui::FillText(getExpValueText, t->text, std::to_string(shown.getExp));
    UpdateRightPart();
    upgrade_ui::Show(splitLineImage, isShowLine);

    if (eng::Button* b = upgradeButton.Get())
        b->onClick.AddListener(eng::Delegate<>::Method(this, &BuildingDetailWindowCanUpgradePropertyItem::OnUpgradeButton));
    if (eng::Button* b = canNotUpgradeButton.Get())
        b->onClick.AddListener(
            eng::Delegate<>::Method(this, &BuildingDetailWindowCanUpgradePropertyItem::OnCanNotUpgradeButton));
    auto& events = EventMgr::Instance();
    events.expChange.AddListener(eng::Delegate<>::Method(this, &BuildingDetailWindowCanUpgradePropertyItem::OnExpChange));
    events.coinChange.AddListener(eng::Delegate<>::Method(this, &BuildingDetailWindowCanUpgradePropertyItem::OnCoinChange));
    _subscribed = true;
}

// A row whose Init gave up early never subscribed, hence the flag check. The delegates must name
// the same object and methods as in Init for the removal to match.
void BuildingDetailWindowCanUpgradePropertyItem::OnDestroy() {
    if (!_subscribed) return;
    auto& events = EventMgr::Instance();
    events.expChange.RemoveListener(eng::Delegate<>::Method(this, &BuildingDetailWindowCanUpgradePropertyItem::OnExpChange));
    events.coinChange.RemoveListener(
        eng::Delegate<>::Method(this, &BuildingDetailWindowCanUpgradePropertyItem::OnCoinChange));
}

// A level without a coin price counts as affordable, matching the "0" that UpdateRightPart prints
// for it.
bool BuildingDetailWindowCanUpgradePropertyItem::IsCoinOwned() const {
    const BigNumItemData* coin = _buildingUpgradeConfig ? _buildingUpgradeConfig->GetUnlockCoinItemData() : nullptr;
    return !coin || ItemDataHandler::Instance().IsCoinEnough(coin->num);
}

bool BuildingDetailWindowCanUpgradePropertyItem::IsExpOwned() const {
    return !_buildingUpgradeConfig || ItemDataHandler::Instance().IsExpEnough(_buildingUpgradeConfig->needExp);
}

// Hides all three alternatives first, then shows one: the maximum badge, the buy button or the
// blocked button. Needs a non-null _buildingUpgradeConfig, which Init secures before its first
// call.
void BuildingDetailWindowCanUpgradePropertyItem::UpdateRightPart() {
    upgrade_ui::Show(upgradeButton, false);
    upgrade_ui::Show(canNotUpgradeButton, false);
    upgrade_ui::Show(maxLevelImage, false);
    if (_isMaxLevel) {
        upgrade_ui::Show(maxLevelImage, true);
        return;
    }
    const BigNumItemData* coin = _buildingUpgradeConfig->GetUnlockCoinItemData();
    const std::string price = coin ? coin->num.GetShowString() : "0";
    upgrade_ui::SetText(upgradeButtonValueText, price);
    if (_isExpEnoughLastUpdate && _isCoinEnoughLastUpdate) {
        upgrade_ui::Show(upgradeButton, true);
        return;
    }
    // Experience is reported before coins: when both are short, say with needs of 50 experience
    // and 200 coins, the button shows 50 with the experience picture, and the coin price takes its
    // place once the experience suffices.
    const bool expShort = !_isExpEnoughLastUpdate;
    upgrade_ui::SetText(canNotUpgradeButtonValueText, expShort ? std::to_string(_buildingUpgradeConfig->needExp) : price);
    CommonClassExtension::SetItemSpriteAsync(canNotUpgradeButtonImg.Get(), expShort ? "exp" : "gold");
    if (eng::Text* t = canNotUpgradeButtonValueText.Get()) t->color = kShortColor;
    upgrade_ui::Show(canNotUpgradeButton, true);
}

void BuildingDetailWindowCanUpgradePropertyItem::OnExpChange() {
    const bool owned = IsExpOwned();
    if (owned == _isExpEnoughLastUpdate) return;
    _isExpEnoughLastUpdate = owned;
    UpdateRightPart();
}

// With a price of 100, going from 40 to 60 coins changes nothing here, while going from 60 to 120
// flips the flag and redraws.
void BuildingDetailWindowCanUpgradePropertyItem::OnCoinChange() {
    const bool owned = IsCoinOwned();
    if (owned == _isCoinEnoughLastUpdate) return;
    _isCoinEnoughLastUpdate = owned;
    UpdateRightPart();
}

bool BuildingDetailWindowCanUpgradePropertyItem::Usable() const {
    const WindowBase* window = _window.Get();
    return window && !window->IsClosing();
}

// Tests experience first, as UpdateRightPart does, so the toast names the same resource as the
// button. The last branch would need both flags true, and then this button is not the one shown.
void BuildingDetailWindowCanUpgradePropertyItem::OnCanNotUpgradeButton() {
    if (!Usable()) return;
    if (!_isExpEnoughLastUpdate)
        upgrade_ui::ToastKey("ShowToast_NoEnoughExp_ToUpdate");
    else if (!_isCoinEnoughLastUpdate)
        upgrade_ui::ToastKey("ShowToast_NoEnoughCoin_ToUpdate");
    else
        LogUtil::LogErr("你看到了我说明程序出错了！！！");
}

void BuildingDetailWindowCanUpgradePropertyItem::OnUpgradeButton() {
    if (!Usable() || !_buildingUpgradeConfig) return;
    // Copied to locals because the event below ends this row's use, while Play still needs both
    // ids.
    const parkObjIdEnum buildingId = _buildingConfig->buildingId;
    const PropertyIdEnum propertyId = _buildingUpgradeConfig->type;
    const DataHandlerCallResult result = BuildingUpgradeRules::TryUpgrade(buildingId, propertyId);
    if (!result.result) {
        upgrade_ui::PlayNoEnoughSound();
        LogUtil::LogErr("建筑升级失败!");
        upgrade_ui::ToastText(result.msg);
        return;
    }
    // Closes this window and the upgrade window: nothing of this row is used after this line.
    EventMgr::Instance().onShowUpgradeEffect.Invoke();
    LogUtil::Log("建筑升级成功！");
    BuildingUpgradePresentation::Play(buildingId, propertyId);
}

}  // namespace game
