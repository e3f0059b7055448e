/*
 * Prices a tap on the money airplane, pays it out and counts the day's finished events.
 * SetCurProfitFormula has to run before the first payment, because taps read the stored
 * curProfitFormula and not the live income. That keeps the price steady while the park's income
 * changes during a flight.
 */
#include "game/features/events/AirplaneGiveMoneyEventDataHandler.h"

#include "engine/core/Singleton.h"
#include "game/core/config/GameConfig.h"
#include "game/core/records/BigNumItemData.h"
#include "game/state/handlers/EveryDayStorageDataHandler.h"
#include "game/state/handlers/ItemDataHandler.h"
#include "game/state/rules/GuestProfitRules.h"
#include "game/state/rules/ParkIncomeCalculator.h"

namespace game {

namespace {
constexpr const char* kHappenedKey = "AirplaneEventHappenedCountToday";
constexpr int kAirplaneGuest = 60001;
constexpr int kAirplaneObj = 90000;
}  // namespace

AirplaneGiveMoneyEventDataHandler& AirplaneGiveMoneyEventDataHandler::Instance() {
    return eng::SingletonInstance<AirplaneGiveMoneyEventDataHandler>();
}

BigNumber AirplaneGiveMoneyEventDataHandler::GetProfitFormula() const {
    // An income query set from outside wins; otherwise the park's own income per minute is used.
    const BigNumber income = _income ? _income() : ParkIncomeCalculator::GetEveryMinuteProfit();
    return income *
           BigNumber(static_cast<double>(GuestProfitRules::GetGuestCurProfit(kAirplaneGuest, kAirplaneObj)));
}

BigNumber AirplaneGiveMoneyEventDataHandler::GetCoinNumOneClick() const {
    // With a coefficient of 23 and a limit of 30 taps, a formula of 300 pays 300 x 23 / 30 = 230 a
    // tap.
    return curProfitFormula * BigNumber(static_cast<double>(GameConfig::airPlaneCoefficientOfProfit)) /
           BigNumber(GameConfig::airPlaneMaxClickNum);
}

void AirplaneGiveMoneyEventDataHandler::AddCoinByClick() {
    ItemDataHandler::Instance().GainItem(BigNumItemData::COIN, GetCoinNumOneClick());
}

int AirplaneGiveMoneyEventDataHandler::GetTheTimesOfFinishedEventToday() const {
    // The count is stored as a float, and the cast cuts off decimals. The small addition keeps a
    // stored 2.9999 from reading as 2.
    return static_cast<int>(EveryDayStorageDataHandler::Instance().GetData(kHappenedKey, 0).value + 0.001f);
}

void AirplaneGiveMoneyEventDataHandler::AddTheTimesOfFinishedEventToday() {
    auto& daily = EveryDayStorageDataHandler::Instance();
    daily.SayData(kHappenedKey, static_cast<float>(GetTheTimesOfFinishedEventToday() + 1));
    daily.SaveLocalData();
}

}  // namespace game
