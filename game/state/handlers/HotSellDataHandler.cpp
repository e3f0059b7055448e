/*
 * Unlocks the hot sell at an experience threshold, prices it from the park's income and pays it
 * out in coins. Init stores the shared record first, because the unlock check and the listener
 * both read it. StartHotSell then fixes the amount in memory and AcceptHotSellProfit pays that
 * amount, so a start has to come before the payment.
 */
#include "game/state/handlers/HotSellDataHandler.h"

#include "engine/core/Singleton.h"
#include "game/core/config/GameConfig.h"
#include "game/core/events/EventMgr.h"
#include "game/core/records/BigNumItemData.h"
#include "game/state/handlers/DailyCount.h"
#include "game/state/handlers/EveryDayStorageKey.h"
#include "game/state/handlers/ItemDataHandler.h"
#include "game/state/handlers/MainDataHandler.h"
#include "game/state/rules/ParkIncomeCalculator.h"

namespace game {

HotSellDataHandler& HotSellDataHandler::Instance() { return eng::SingletonInstance<HotSellDataHandler>(); }

void HotSellDataHandler::Init(std::shared_ptr<GamePlayStorageModel> storage) {
    _storage = std::move(storage);
    CheckOldUserUnlock();
    AddEvent();
}

void HotSellDataHandler::CheckOldUserUnlock() {
    // This path raises no unlock event and saves nothing itself. Running it before AddEvent means
    // a record unlocked here registers no listener.
    if (!_storage->isHotSellUnlock && ItemDataHandler::Instance().IsExpEnough(GameConfig::hotSellUnlockNeedExp))
        _storage->isHotSellUnlock = true;
}

void HotSellDataHandler::AddEvent() {
    if (_storage->isHotSellUnlock) return;
    // Once however often the record is loaded: each copy would answer every change of the experience.
    const auto listener = eng::Delegate<>::Static("HotSellDataHandler.OnExpChange", [] { Instance().OnExpChange(); });
    if (!EventMgr::Instance().expChange.Contains(listener)) EventMgr::Instance().expChange.AddListener(listener);
}

void HotSellDataHandler::OnExpChange() {
    // The listener stays registered after the unlock, so later experience changes must end here or
    // the unlock event would fire again.
    if (_storage->isHotSellUnlock || !ItemDataHandler::Instance().IsExpEnough(GameConfig::hotSellUnlockNeedExp))
        return;
    // The flag is set before the event so that listeners already see the feature open, and the
    // save comes last to include it.
    _storage->isHotSellUnlock = true;
    EventMgr::Instance().hotSellUnlock.Invoke();
    MainDataHandler::SaveLocalData();
}

BigNumber HotSellDataHandler::GetTotalProfit() const {
    const BigNumber perMinute = _incomePerMinute ? _incomePerMinute() : ParkIncomeCalculator::GetEveryMinuteProfit();
    return perMinute * BigNumber(GameConfig::hotSellProfitEqualMinute);
}

BigNumber HotSellDataHandler::StartHotSell() {
    _storage->isHotSellFreeForFirstTime = false;
    hotSellTotalProfit = GetTotalProfit();
    return hotSellTotalProfit;
}

BigNumber HotSellDataHandler::AcceptHotSellProfit(bool isAd) {
    // With a fixed profit of 500 the ad pays 1000 coins, yet the call still returns 500.
    const BigNumber paid = isAd ? hotSellTotalProfit * BigNumber(2) : hotSellTotalProfit;
    ItemDataHandler::Instance().GainItem(BigNumItemData::COIN, paid);
    MainDataHandler::SaveLocalData();
    return hotSellTotalProfit;
}

int HotSellDataHandler::GetEveryDayHotSellTimes() const {
    return DailyCount::Get(EveryDayStorageKey::everyDayHotSellTimes, 0);
}

void HotSellDataHandler::AddEveryDayHotSellTimes() {
    DailyCount::Set(EveryDayStorageKey::everyDayHotSellTimes, GetEveryDayHotSellTimes() + 1);
}

}  // namespace game
