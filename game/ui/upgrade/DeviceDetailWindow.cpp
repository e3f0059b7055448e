/*
 * Shows one device and offers the action that its state allows: buying, watching an ad instead, or
 * learning what is missing. InformationInit fills the fixed texts and property rows, then hides
 * the state-dependent parts and lets ShowByDifferentState turn on those that fit. Coin and
 * experience events repeat that hide-and-show pair when affordability flips. A successful upgrade
 * raises onShowUpgradeEffect, to which the window itself listens in order to close. _deviceConfig
 * is set by InformationInit and has to exist before the drawing helpers run.
 */
#include "game/ui/upgrade/DeviceDetailWindow.h"

#include "game/core/config/DeviceConfig.h"
#include "game/core/config/GameConfig.h"
#include "game/core/events/EventMgr.h"
#include "game/core/localisation/LocalizationMgr.h"
#include "game/core/util/CommonClassExtension.h"
#include "game/core/util/LogUtil.h"
#include "game/services/AdBtnPosEnum.h"
#include "game/services/AdMgr.h"
#include "game/services/AnalysisMgr.h"
#include "game/state/handlers/AdDataHandler.h"
#include "game/state/handlers/DeviceDataHandler.h"
#include "game/state/handlers/EveryDayStorageDataHandler.h"
#include "game/state/handlers/EveryDayStorageKey.h"
#include "game/state/handlers/ItemDataHandler.h"
#include "game/state/rules/DeviceRules.h"
#include "game/ui/upgrade/UpgradeUi.h"

namespace game {
namespace {

constexpr eng::Color kGreen{0.4784314f, 0.7215686f, 0.1333333f, 1};
constexpr eng::Color kExpShort{0.8666667f, 0.454902f, 0.3254902f, 1};

}  // namespace

void DeviceDetailWindow::AddEvent() {
    // CloseWindow belongs to the base class, so its delegates are bound through a base pointer;
    // RemoveEvent builds the same pairing for the removal to match.
    auto* self = static_cast<WindowBase*>(this);
    if (eng::Button* b = closeButton.Get()) b->onClick.AddListener(eng::Delegate<>::Method(self, &WindowBase::CloseWindow));
    if (eng::Button* b = upgradeButton.Get())
        b->onClick.AddListener(eng::Delegate<>::Method(this, &DeviceDetailWindow::OnUpgradeButton));
    if (eng::Button* b = enterAdDialogButton.Get())
        b->onClick.AddListener(eng::Delegate<>::Method(this, &DeviceDetailWindow::OnEnterAdDialogButton));
    auto& events = EventMgr::Instance();
    events.onShowUpgradeEffect.AddListener(eng::Delegate<>::Method(self, &WindowBase::CloseWindow));
    events.coinChange.AddListener(eng::Delegate<>::Method(this, &DeviceDetailWindow::OnCoinChange));
    events.expChange.AddListener(eng::Delegate<>::Method(this, &DeviceDetailWindow::OnExpChange));
}

// Covers the EventMgr listeners only: that object is shared and would go on calling this window.
void DeviceDetailWindow::RemoveEvent() {
    auto& events = EventMgr::Instance();
    events.onShowUpgradeEffect.RemoveListener(
        eng::Delegate<>::Method(static_cast<WindowBase*>(this), &WindowBase::CloseWindow));
    events.coinChange.RemoveListener(eng::Delegate<>::Method(this, &DeviceDetailWindow::OnCoinChange));
    events.expChange.RemoveListener(eng::Delegate<>::Method(this, &DeviceDetailWindow::OnExpChange));
}

void DeviceDetailWindow::OnCloseMaskBtn() {
    if (!IsClosing()) Close();
}

DeviceDetailWindowItem* DeviceDetailWindow::NewRow() {
    return upgrade_ui::NewRow(detailUpGradeValue, detailUpgradeValueFather.Get());
}

void DeviceDetailWindow::InformationInit(const DeviceConfig& deviceConfig, WindowBottom windowBottom) {
    _deviceConfig = &deviceConfig;
    _deviceStateEnum = DeviceRules::GetDeviceState(deviceConfig.deviceId, deviceConfig.level);
    auto& items = ItemDataHandler::Instance();
    // Starting points for OnCoinChange and OnExpChange, which redraw only when a new check differs
    // from these.
    _isCoinEnoughLastUpdate = items.IsCoinEnough(deviceConfig.GetUnlockCoin());
    _isExpEnoughLastUpdate = items.IsExpEnough(deviceConfig.GetUnlockExp());

    upgrade_ui::SetText(nameText, LocalizationMgr::GetText(deviceConfig.name));
    upgrade_ui::SetText(describeText, LocalizationMgr::GetText(deviceConfig.desc));
    CommonClassExtension::SetDeviceSpriteAsync(iconImage.Get(), deviceConfig.img);
    if (eng::Button* mask = closeMaskBtn.Get())
        if (auto* image = mask->GetComponent<eng::Image>()) image->color = {0, 0, 0, CloseMaskAlpha(windowBottom)};

    // The hidden widget is the template from which NewRow makes the rows.
    upgrade_ui::Show(detailUpGradeValue, false);
    if (auto descs = deviceConfig.GetUpgradeDesc())
        for (const UpdateDeviceDesc& desc : *descs)
            if (auto* row = NewRow()) row->Init(desc, DeviceDetailWindowItem::ColorOf(desc.textColor));
    // Built here from getExp, with 20 giving "+20", and drawn by the same row type as the
    // configured descriptions.
    UpdateDeviceDesc gain;
    gain.id = PropertyIdEnum::GetExp;
    gain.desc = "Device_UpgradeProperty_Desc_GetExp";
    gain.valueDesc = "+" + std::to_string(deviceConfig.getExp);
    if (auto* row = NewRow()) row->Init(gain, kGreen);
    // Added last and kept, because its contents depend on the state: ShowExpRow fills it now and
    // again after a flip.
    _expItemScript = eng::Ref<DeviceDetailWindowItem>(NewRow());
    CloseChangePart();
    ShowByDifferentState();
}

// Takes away the buttons, badges and hints of any earlier state. ShowByDifferentState only turns
// parts on, so without this the old ones would remain beside the new.
void DeviceDetailWindow::CloseChangePart() {
    upgrade_ui::Show(upgradeButton, false);
    upgrade_ui::Show(usingImage, false);
    upgrade_ui::Show(hasBoughtNotUseImage, false);
    upgrade_ui::Show(enterAdDialogButton, false);
    upgrade_ui::Show(tipsImage, false);
    upgrade_ui::Show(needMoreCoinPart, false);
    upgrade_ui::Show(upgradeButtonCoinImg, false);
    upgrade_ui::Show(upgradeButtonAdImg, false);
}

void DeviceDetailWindow::ShowCoinPrice(const eng::Ref<eng::Text>& text) {
    upgrade_ui::SetText(text, _deviceConfig->GetUnlockCoin().GetShowString());
}

// True only if the rules allow an ad for this device, today's count is below the limit and ads are
// still allowed today. With a limit of 3, a count of 2 passes and 3 does not. `missing` is passed
// on to CanWatchAd, and the caller reads it only after a true result.
bool DeviceDetailWindow::HasFreeOffer(BigNumber& missing) const {
    if (!DeviceRules::CanWatchAd(_deviceConfig->deviceId, missing)) return false;
    const float usedToday =
        EveryDayStorageDataHandler::Instance().GetData(EveryDayStorageKey::addCoinByAdTimesToday, 0).value;
    return usedToday < GameConfig::addCoinByAdTimesEveryday && AdDataHandler::CanWatchAdToday();
}

// Refills the same row on each call instead of adding another. A requirement displayed as 50 reads
// ">50", green if met and reddish if not; the caller picks the icon from the device state.
void DeviceDetailWindow::ShowExpRow(PropertyIdEnum icon) {
    DeviceDetailWindowItem* row = _expItemScript.Get();
    if (!row) return;
    UpdateDeviceDesc need;
    need.id = icon;
    need.desc = "Device_UpgradeProperty_Desc_NeedExp";
    need.valueDesc = ">" + _deviceConfig->GetUnlockExp().GetShowString();
    const bool owned = ItemDataHandler::Instance().IsExpEnough(_deviceConfig->GetUnlockExp());
    row->Init(need, owned ? kGreen : kExpShort);
}

void DeviceDetailWindow::ShowByDifferentState() {
    // Read afresh so that a redraw after an event follows the current state; the button handlers
    // later act on this stored value.
    _deviceStateEnum = DeviceRules::GetDeviceState(_deviceConfig->deviceId, _deviceConfig->level);
    PropertyIdEnum expIcon = PropertyIdEnum::EnoughExp;
    switch (_deviceStateEnum) {
        case ParkObjStateEnum::HasBoughtNotUsing:
            upgrade_ui::Show(hasBoughtNotUseImage, true);
            break;
        case ParkObjStateEnum::Using:
            upgrade_ui::Show(usingImage, true);
            break;
        case ParkObjStateEnum::CanBuy:
            upgrade_ui::Show(upgradeButton, true);
            upgrade_ui::Show(upgradeButtonCoinImg, true);
            ShowCoinPrice(upgradeButtonText);
            break;
        // Despite its name, enterAdDialogButton opens nothing here: it shows the price and answers
        // a tap with a toast.
        case ParkObjStateEnum::InsufficientExp:
            upgrade_ui::Show(enterAdDialogButton, true);
            ShowCoinPrice(enterAdDialogButtonText);
            expIcon = PropertyIdEnum::NeedExp;
            break;
        // Two outcomes share this state: with a free offer the main button becomes the ad button
        // and the missing amount is shown; without one the blocked button shows the full price.
        case ParkObjStateEnum::InsufficientCoin: {
            BigNumber missing;
            if (HasFreeOffer(missing)) {
                upgrade_ui::Show(upgradeButton, true);
                upgrade_ui::Show(upgradeButtonAdImg, true);
                upgrade_ui::Show(tipsImage, true);
                upgrade_ui::SetText(upgradeButtonText,
                                    LocalizationMgr::GetText("UI_UpdateWindow_Device_Detail_GetItForFree"));
                upgrade_ui::Show(needMoreCoinPart, true);
                upgrade_ui::SetText(needMoreCoinValueText, missing.GetShowString());
                AnalysisMgr::Instance().DevicePurchaseAdButtonShow();
            } else {
                upgrade_ui::Show(enterAdDialogButton, true);
                ShowCoinPrice(enterAdDialogButtonText);
            }
            break;
        }
        default:
            return;  // two steps above the owned level: no buttons, the experience row keeps the template's text
    }
    ShowExpRow(expIcon);
}

void DeviceDetailWindow::UpgradeShow() {
    CloseChangePart();
    ShowByDifferentState();
}

void DeviceDetailWindow::ShowUpgradeSuccessEffect() { EventMgr::Instance().onShowUpgradeEffect.Invoke(); }

// The main button is shown in two states, CanBuy and InsufficientCoin with an offer, so the stored
// state alone tells a purchase from an ad.
void DeviceDetailWindow::OnUpgradeButton() {
    if (!Usable() || !_deviceConfig) return;
    const parkObjIdEnum deviceId = _deviceConfig->deviceId;
    if (_deviceStateEnum == ParkObjStateEnum::InsufficientCoin) {
        AnalysisMgr::Instance().DevicePurchaseAdButtonClicked();
        // Set before the request, so that a callback arriving at once still leaves it false.
        _adPending = true;
        // The callbacks may outlive the window: they reach it through a Ref and take deviceId by
        // value, so the upgrade is still attempted if the window is gone.
        auto self = eng::Ref<DeviceDetailWindow>(this);
        AdMgr::Instance().WatchRewardAd(
            AdBtnPosEnum::DeviceWindowGetCoin,
            [self, deviceId] {
                if (DeviceDetailWindow* w = self.Get()) w->_adPending = false;
                // A failed upgrade returns before the daily count is raised, so it uses up none of
                // today's allowance.
                if (!DeviceRules::TryUpdateAfterAd(deviceId).result) {
                    upgrade_ui::PlayNoEnoughSound();
                    LogUtil::LogErr("升级失败!");
                    return;
                }
                auto& daily = EveryDayStorageDataHandler::Instance();
                const float used = daily.GetData(EveryDayStorageKey::addCoinByAdTimesToday, 0).value;
                daily.SayData(EveryDayStorageKey::addCoinByAdTimesToday, used + 1);
                daily.SaveLocalData();
                // Raised directly rather than through ShowUpgradeSuccessEffect, which is a member
                // and would need a live window.
                EventMgr::Instance().onShowUpgradeEffect.Invoke();
            },
            [self] {
                if (DeviceDetailWindow* w = self.Get()) w->_adPending = false;
                LogUtil::Log("广告播放失败，不能免费升级");
                upgrade_ui::ToastText(LocalizationMgr::GetAdFailText());
            });
        return;
    }
    // On success the event closes this window, so nothing of it is touched afterwards.
    if (DeviceDataHandler::Instance().TryUpgrade(deviceId, false).result) {
        ShowUpgradeSuccessEffect();
        return;
    }
    upgrade_ui::PlayNoEnoughSound();
    LogUtil::LogErr("升级失败!");
}

void DeviceDetailWindow::OnEnterAdDialogButton() {
    if (!Usable()) return;
    // InsufficientExp is the other state that shows this button, hence the plain else.
    if (_deviceStateEnum == ParkObjStateEnum::InsufficientCoin) {
        upgrade_ui::PlayNoEnoughSound();
        upgrade_ui::ToastKey("ShowToast_NoEnoughCoin");
    } else {
        upgrade_ui::ToastKey("ShowToast_NoEnoughExp");
    }
}

// Compares before redrawing, so coin events leave the window alone until the price is crossed in
// either direction.
void DeviceDetailWindow::OnCoinChange() {
    if (!_deviceConfig) return;
    const bool owned = ItemDataHandler::Instance().IsCoinEnough(_deviceConfig->GetUnlockCoin());
    if (owned == _isCoinEnoughLastUpdate) return;
    UpgradeShow();
    _isCoinEnoughLastUpdate = owned;
}

// The same rule for experience. The redraw recomputes the device state itself, so the flag serves
// only as a trigger.
void DeviceDetailWindow::OnExpChange() {
    if (!_deviceConfig) return;
    const bool owned = ItemDataHandler::Instance().IsExpEnough(_deviceConfig->GetUnlockExp());
    if (owned == _isExpEnoughLastUpdate) return;
    UpgradeShow();
    _isExpEnoughLastUpdate = owned;
}

}  // namespace game
