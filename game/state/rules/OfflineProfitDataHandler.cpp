/*
 * Turns the time since the last online timestamp into offline income and an opening guest count.
 * UpdateData fixes the time away, and the window checks, the income and the guest rate all work
 * from that one figure, so it has to run before them. GetMoneyValue keeps its first non-zero
 * result, and OfflineAddMoney pays it out.
 */
#include "game/state/rules/OfflineProfitDataHandler.h"

#include <cmath>

#include "engine/core/Singleton.h"
#include "game/core/config/GameConfig.h"
#include "game/state/handlers/GamePlayDataHandler.h"
#include "game/state/handlers/ItemDataHandler.h"
#include "game/state/handlers/MainDataHandler.h"
#include "game/core/util/DateUtil.h"
#include "game/state/rules/EconomySources.h"
#include "game/state/rules/ParkIncomeCalculator.h"

namespace game {

OfflineProfitDataHandler& OfflineProfitDataHandler::Instance() {
    return eng::SingletonInstance<OfflineProfitDataHandler>();
}

void OfflineProfitDataHandler::UpdateData() {
    _lastOnlineTimeStamp = GamePlayDataHandler::Instance().GetLastOnlineTimeStamp();
    _nowTimeStamp = DateUtil::GetTimestamp();
    _offlineTimeSec = _nowTimeStamp - _lastOnlineTimeStamp;
}

int OfflineProfitDataHandler::GetMaxTime() const {
    return GameConfig::offlineMaxProfitHourTime;
}

bool OfflineProfitDataHandler::IsShowWindow() const {
    return _offlineTimeSec >= GameConfig::offlineStartShowWindowTime;
}

bool OfflineProfitDataHandler::IsShowAdButton() const {
    return _offlineTimeSec >= GameConfig::offlineStartShowAdTime;
}

bool OfflineProfitDataHandler::IsMaxTime() const {
    // At exactly the cap this is still false, but the income is the same either way: with a cap of
    // 2 hours, 7200 seconds give 7200 / 60 = 120 minutes, and so does 2 * 60.
    return _offlineTimeSec > GetMaxTime() * 3600;
}

float OfflineProfitDataHandler::GetMoneyValue() {
    // Zero doubles as "not computed yet", so an income of 0 is worked out again at the next call.
    if (std::fabs(_getMoneyValue) > 0.0001f) return _getMoneyValue;
    float minutes = IsMaxTime() ? static_cast<float>(GetMaxTime() * 60) : static_cast<float>(_offlineTimeSec) / 60;
    _getMoneyValue = minutes * ParkIncomeCalculator::GetEveryMinuteProfit().GetFloatValue();
    return _getMoneyValue;
}

void OfflineProfitDataHandler::OfflineAddMoney(bool isMultiples) {
    // The window may call back more than once (a failed ad after the plain button, a reopened window); the time
    // away is paid for once.
    if (isPaid_) return;
    // Set before the coins are granted, so a call that comes back in during GainItem pays nothing.
    isPaid_ = true;
    int multiple = isMultiples ? GameConfig::offlineAdProfitMutiples : 1;
    ItemDataHandler::Instance().GainItem(BigNumItemData::GetCoin(BigNumber(GetMoneyValue() * multiple)));
    MainDataHandler::SaveLocalData();
}

int OfflineProfitDataHandler::GetInitGuestNumber() const {
    float rate = GameConfig::offlineGuestNum1;
    if (_offlineTimeSec > GameConfig::offlineGuestNumTimePoint2)
        rate = GameConfig::offlineGuestNum3;
    else if (_offlineTimeSec > GameConfig::offlineGuestNumTimePoint1)
        rate = GameConfig::offlineGuestNum2;
    // The cast drops the fraction: a capacity of 25 at a rate of 0.5 gives 12 guests.
    return static_cast<int>(static_cast<float>(EconomySources::Get().GetParkMaxGuestNum()) * rate);
}

}  // namespace game
