/*
 * Draws one level cell from the level's state and keeps it current as the player's coins and
 * experience change. Init binds the config, draws once and subscribes to both change events;
 * UpdateInformation then reads the state, hides every optional part and shows those the state
 * needs. The event handlers redraw only when a balance crosses this level's price, which they
 * detect by comparing with the flags of the last draw. OnDestroy takes the subscriptions back.
 */
#include "game/ui/upgrade/UpgradeWindowDevicePageScrollerItemSubItem.h"

#include "game/core/config/DeviceConfig.h"
#include "game/core/events/EventMgr.h"
#include "game/core/util/CommonClassExtension.h"
#include "game/core/util/LogUtil.h"
#include "game/core/windows/WindowBase.h"
#include "game/state/handlers/ItemDataHandler.h"
#include "game/state/rules/DeviceRules.h"
#include "game/ui/upgrade/UpgradeOpeners.h"
#include "game/ui/upgrade/UpgradeUi.h"

namespace game {
namespace {

// Text colours as fractions of 255: this one, for coin prices, is 137, 117, 88, and the experience
// one is 221, 110, 87.
constexpr eng::Color kPriceColor{0.5372549f, 0.4588235f, 0.345098f, 1};
constexpr eng::Color kExpColor{0.8666667f, 0.4313726f, 0.3411765f, 1};

}  // namespace

void UpgradeWindowDevicePageScrollerItemSubItem::Init(const DeviceConfig& deviceConfig) {
    // Must be set before anything else, since UpdateInformation and both event handlers use the
    // pointer without a check.
    _deviceConfig = &deviceConfig;
    CommonClassExtension::SetDeviceSpriteAsync(itemImage.Get(), deviceConfig.img);
    UpdateInformation();
    if (eng::Button* b = showDetailButton.Get())
        b->onClick.AddListener(
            eng::Delegate<>::Method(this, &UpgradeWindowDevicePageScrollerItemSubItem::OnShowDetailButton));
    auto& events = EventMgr::Instance();
    events.expChange.AddListener(eng::Delegate<>::Method(this, &UpgradeWindowDevicePageScrollerItemSubItem::OnExpChange));
    events.coinChange.AddListener(
        eng::Delegate<>::Method(this, &UpgradeWindowDevicePageScrollerItemSubItem::OnCoinChange));
    // Lets OnDestroy tell a cell that was set up from one that never was, such as a template that
    // was only copied.
    _subscribed = true;
}

void UpgradeWindowDevicePageScrollerItemSubItem::OnDestroy() {
    if (!_subscribed) return;
    auto& events = EventMgr::Instance();
    // The delegates are built from the same object and methods as in Init, so that they name the
    // same listeners.
    events.expChange.RemoveListener(
        eng::Delegate<>::Method(this, &UpgradeWindowDevicePageScrollerItemSubItem::OnExpChange));
    events.coinChange.RemoveListener(
        eng::Delegate<>::Method(this, &UpgradeWindowDevicePageScrollerItemSubItem::OnCoinChange));
}

void UpgradeWindowDevicePageScrollerItemSubItem::ShowPrice(bool exp) {
    // Shown before the check below, so a level without coin data still gets its bottom image, only
    // without icon and number.
    upgrade_ui::Show(itemBottomImage, true);
    if (!_deviceConfig->GetUnlockCoinItemData()) {
        LogUtil::LogErr("单个项目消耗列表为空!");
        return;
    }
    upgrade_ui::Show(exp ? expImage : coinImage, true);
    upgrade_ui::Show(valueText, true);
    upgrade_ui::SetText(valueText, (exp ? _deviceConfig->GetUnlockExp() : _deviceConfig->GetUnlockCoin()).GetShowString());
    if (eng::Text* t = valueText.Get()) t->color = exp ? kExpColor : kPriceColor;
}

void UpgradeWindowDevicePageScrollerItemSubItem::UpdateInformation() {
    _deviceStateEnum = DeviceRules::GetDeviceState(_deviceConfig->deviceId, _deviceConfig->level);
    auto& items = ItemDataHandler::Instance();
    // Both flags are taken again on every draw, whichever event caused it, so each handler
    // compares with what the cell now shows.
    _isCoinEnoughLastUpdate = items.IsCoinEnough(_deviceConfig->GetUnlockCoin());
    _isExpEnoughLastUpdate = items.IsExpEnough(_deviceConfig->GetUnlockExp());
    // Clearing everything first means each case below lists only what it shows, and nothing is
    // left over from the previous state.
    for (const eng::Ref<eng::Image>* part : {&okImage, &coinImage, &expImage, &isUsingImage, &itemBottomImage})
        upgrade_ui::Show(*part, false);
    upgrade_ui::Show(valueText, false);
    upgrade_ui::Show(stateText, false);
    // Undoes the dark tint that the default case gives to a level out of reach.
    if (eng::Image* picture = itemImage.Get()) picture->color = {1, 1, 1, 1};
    switch (_deviceStateEnum) {
        case ParkObjStateEnum::HasBoughtNotUsing:
            upgrade_ui::Show(itemBottomImage, true);
            break;
        case ParkObjStateEnum::Using:
            upgrade_ui::Show(okImage, true);
            upgrade_ui::Show(isUsingImage, true);
            break;
        case ParkObjStateEnum::CanBuy:
        // The coin price looks the same whether or not the player can pay it.
        case ParkObjStateEnum::InsufficientCoin:
            ShowPrice(false);
            break;
        case ParkObjStateEnum::InsufficientExp:
            ShowPrice(true);
            break;
        // Takes in NotUnlock and TargetDeviceNotUnlock: the picture becomes a faint black shape at
        // 15 percent opacity and the state text appears.
        default:
            if (eng::Image* picture = itemImage.Get()) picture->color = {0, 0, 0, 0.15f};
            upgrade_ui::Show(itemBottomImage, true);
            upgrade_ui::Show(stateText, true);
            break;
    }
}

void UpgradeWindowDevicePageScrollerItemSubItem::OnExpChange() {
    // With a price of 100, going from 20 to 50 changes nothing here, while going from 50 to 120
    // flips the flag and redraws.
    if (ItemDataHandler::Instance().IsExpEnough(_deviceConfig->GetUnlockExp()) != _isExpEnoughLastUpdate)
        UpdateInformation();
}

void UpgradeWindowDevicePageScrollerItemSubItem::OnCoinChange() {
    if (ItemDataHandler::Instance().IsCoinEnough(_deviceConfig->GetUnlockCoin()) != _isCoinEnoughLastUpdate)
        UpdateInformation();
}

void UpgradeWindowDevicePageScrollerItemSubItem::OnShowDetailButton() {
    if (!_deviceConfig) return;
    // The cell holds no reference to its window, so it climbs its parents and drops the tap if a
    // window above it is closing.
    for (eng::Transform* at = &transform(); at; at = at->parent())
        if (auto* window = at->gameObject().GetComponent<WindowBase>(); window && window->IsClosing()) return;
    // Decides by the state of the last draw, so the answer matches what the cell shows.
    switch (_deviceStateEnum) {
        case ParkObjStateEnum::NotUnlock:
            upgrade_ui::ToastKey("showToast_NotUnlock_ToBuy");
            break;
        case ParkObjStateEnum::TargetDeviceNotUnlock:
            upgrade_ui::ToastKey("showToast_NoBeforeDevice_ToBuy");
            break;
        default:
            UpgradeOpeners::OpenDeviceDetail(*_deviceConfig, WindowBottom::Window, nullptr);
            break;
    }
}

}  // namespace game
