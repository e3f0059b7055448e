/*
 * Draws one zone row and handles its unlock tap. Init stores the config and what is affordable,
 * fills the texts, draws the buttons and then listens for coin and experience changes. The change
 * handlers redraw only when an affordable flag flips. A successful unlock raises the event that
 * closes the window, then hands the presentation to the park's queue.
 */
#include "game/ui/upgrade/UpgradeWindowAreaPageScrollerItem.h"

#include "game/core/config/ZoneConfig.h"
#include "game/core/events/EventMgr.h"
#include "game/core/localisation/LocalizationMgr.h"
#include "game/core/util/CommonClassExtension.h"
#include "game/core/util/LogUtil.h"
#include "game/core/windows/WindowBase.h"
#include "game/state/handlers/ItemDataHandler.h"
#include "game/state/handlers/ZoneDataHandler.h"
#include "game/ui/upgrade/IUpgradePark.h"
#include "game/ui/upgrade/UpgradeUi.h"
#include "game/ui/upgrade/ZoneUnlockPresentation.h"

namespace game {

// Meant to run once per row: a second call would find the placeholders already filled and add the
// listeners again.
void UpgradeWindowAreaPageScrollerItem::Init(const ZoneConfig& zoneConfig, WindowBase* window) {
    _zoneConfig = &zoneConfig;
    _window = eng::Ref<WindowBase>(window);
    auto& items = ItemDataHandler::Instance();
    // Needs _zoneConfig set above, since both price getters read it. The flags must be ready
    // before UpdatePage, which draws from them and does not ask for the balance.
    _isCoinEnoughLastUpdate = items.IsCoinEnough(GetNeedCoin());
    _isExpEnoughLastUpdate = items.IsExpEnough(GetNeedExp());
    // UpdatePage looks up the unlock state by this id, and the page finds rows by it.
    parkObjId = zoneConfig.id;
    CommonClassExtension::SetZoneSpriteAsync(areaImage.Get(), static_cast<int>(zoneConfig.id));
    upgrade_ui::SetText(areaNameText, LocalizationMgr::GetText(zoneConfig.name));
    upgrade_ui::SetText(areaDescText, LocalizationMgr::GetText(zoneConfig.desc));
    const std::string coin = GetNeedCoin().GetShowString();
    // Each label holds its own template text. The address of the entry picks the value: the price
    // label gets the ticket increase, the experience label the needed experience, and the other
    // two the coin price.
    for (const eng::Ref<eng::Text>* text : {&priceAddText, &unlockButtonText, &canNotUnlockByCoinButtonText,
                                            &canNotUnlockByExpButtonText}) {
        eng::Text* t = text->Get();
        if (!t) continue;
        const std::string value = text == &priceAddText                  ? zoneConfig.ticketPriceIncrease
                                  : text == &canNotUnlockByExpButtonText ? GetNeedExp().GetShowString()
                                                                         : coin;
        upgrade_ui::FillText(*text, t->text, value);
    }
    UpdatePage();
    auto& events = EventMgr::Instance();
    events.expChange.AddListener(eng::Delegate<>::Method(this, &UpgradeWindowAreaPageScrollerItem::OnExpChange));
    events.coinChange.AddListener(eng::Delegate<>::Method(this, &UpgradeWindowAreaPageScrollerItem::OnCoinChange));
    _subscribed = true;
    if (eng::Button* b = unlockButton.Get())
        b->onClick.AddListener(eng::Delegate<>::Method(this, &UpgradeWindowAreaPageScrollerItem::OnUnlockButtonClick));
    if (eng::Button* b = canNotUnlockByExpButton.Get())
        b->onClick.AddListener(eng::Delegate<>::Lambda(this, "expShort", [this] {
            if (Usable()) upgrade_ui::ToastKey("ShowToast_NoEnoughExp_ToUnlockZone");
        }));
    if (eng::Button* b = canNotUnlockByCoinButton.Get())
        b->onClick.AddListener(eng::Delegate<>::Lambda(this, "coinShort", [this] {
            if (Usable()) upgrade_ui::ToastKey("ShowToast_NoEnoughCoin_ToUnlockZone");
        }));
}

void UpgradeWindowAreaPageScrollerItem::OnDestroy() {
    // The row template is never initialised and so has nothing to remove.
    if (!_subscribed) return;
    auto& events = EventMgr::Instance();
    events.expChange.RemoveListener(eng::Delegate<>::Method(this, &UpgradeWindowAreaPageScrollerItem::OnExpChange));
    events.coinChange.RemoveListener(eng::Delegate<>::Method(this, &UpgradeWindowAreaPageScrollerItem::OnCoinChange));
}

// Without a config or a coin entry the price becomes MAX_COIN, so the row still has a number to
// compare and show.
BigNumber UpgradeWindowAreaPageScrollerItem::GetNeedCoin() const {
    if (const BigNumItemData* coin = _zoneConfig ? _zoneConfig->GetUnlockCoin() : nullptr) return coin->num;
    LogUtil::LogErr("金币获取失败!");
    return BigNumber(MAX_COIN);
}

// Falls back to MAX_EXP before Init, without an error line.
BigNumber UpgradeWindowAreaPageScrollerItem::GetNeedExp() const {
    return _zoneConfig ? _zoneConfig->GetUnlockExp() : BigNumber(MAX_EXP);
}

// These three getters read the config directly and must not be called before Init.
const std::string& UpgradeWindowAreaPageScrollerItem::GetAreaName() const { return _zoneConfig->name; }
const std::string& UpgradeWindowAreaPageScrollerItem::GetAreaDesc() const { return _zoneConfig->desc; }
const std::string& UpgradeWindowAreaPageScrollerItem::GetPriceAdd() const { return _zoneConfig->ticketPriceIncrease; }

// Hides all four parts, then shows one by priority: unlocked, experience short, coins enough,
// coins short. If both experience and coins are short, the experience button shows.
void UpgradeWindowAreaPageScrollerItem::UpdatePage() {
    ++_drawCount;
    upgrade_ui::Show(unlockButton, false);
    upgrade_ui::Show(canNotUnlockByExpButton, false);
    upgrade_ui::Show(canNotUnlockByCoinButton, false);
    upgrade_ui::Show(completeImage, false);
    if (ZoneDataHandler::Instance().IsZoneUnlock(parkObjId))
        upgrade_ui::Show(completeImage, true);
    else if (!_isExpEnoughLastUpdate)
        upgrade_ui::Show(canNotUnlockByExpButton, true);
    else if (_isCoinEnoughLastUpdate)
        upgrade_ui::Show(unlockButton, true);
    else
        upgrade_ui::Show(canNotUnlockByCoinButton, true);
}

void UpgradeWindowAreaPageScrollerItem::OnExpChange() {
    const bool owned = ItemDataHandler::Instance().IsExpEnough(GetNeedExp());
    // With 100 needed, going from 40 to 70 changes nothing, while going from 70 to 120 flips the
    // flag and redraws.
    if (owned == _isExpEnoughLastUpdate) return;
    _isExpEnoughLastUpdate = owned;
    UpdatePage();
}

void UpgradeWindowAreaPageScrollerItem::OnCoinChange() {
    const bool owned = ItemDataHandler::Instance().IsCoinEnough(GetNeedCoin());
    if (owned == _isCoinEnoughLastUpdate) return;
    _isCoinEnoughLastUpdate = owned;
    UpdatePage();
}

// Also false when the window is gone or Init was given none, so such a row ignores taps.
bool UpgradeWindowAreaPageScrollerItem::Usable() const {
    const WindowBase* window = _window.Get();
    return window && !window->IsClosing();
}

void UpgradeWindowAreaPageScrollerItem::OnUnlockButtonClick() {
    if (!Usable() || !_zoneConfig) return;
    // Id and name are copied because they are still needed after the window has closed, when the
    // row may no longer exist.
    const parkObjIdEnum zoneId = _zoneConfig->id;
    const std::string nameKey = _zoneConfig->name;
    // The handler decides again at the moment of the tap; on failure its message goes to the
    // player and the window stays open.
    const DataHandlerCallResult result = ZoneDataHandler::Instance().TryUnlockZone(zoneId);
    if (!result.result) {
        LogUtil::Log(nameKey + "区域解锁失败!");
        upgrade_ui::PlayNoEnoughSound();
        upgrade_ui::ToastText(result.msg);
        return;
    }
    // Closes the upgrade window: nothing of this row is used after this line.
    EventMgr::Instance().onShowUpgradeEffect.Invoke();
    // The callback captures only the zone id, so it can run long after this row is gone.
    IUpgradePark::Get().TryPlayZoneEffect(zoneId, [zoneId] { ZoneUnlockPresentation::Play(zoneId); });
    LogUtil::Log(nameKey + "区域解锁成功!");
}

}  // namespace game
