#pragma once
#include <functional>
#include <memory>

#include "game/core/util/BigNumber.h"
#include "game/state/handlers/GamePlayDataHandler.h"
#include "game/state/records/GamePlayStorageModel.h"

namespace game {

// The hot sell's saved state (unlock, the free first one, the count of hot sells) and its rules: the profit on
// offer, the profit fixed at the start and its payment, and today's count of paid hot sells.
class HotSellDataHandler {
public:
    // The profit fixed when the current hot sell started; not saved.
    BigNumber hotSellTotalProfit;

    static HotSellDataHandler& Instance();

    // Keeps the shared record, opens the feature silently for a save already past the threshold, and otherwise
    // waits for the experience to reach it.
    void Init(std::shared_ptr<GamePlayStorageModel> storage);
    void CheckOldUserUnlock();
    void AddEvent();
    void OnExpChange();

    bool IsHotSellUnlock() const { return _storage->isHotSellUnlock; }
    bool IsCurFree() const { return _storage->isHotSellFreeForFirstTime; }
    // The income per minute times the hot sell's minutes, computed anew.
    BigNumber GetTotalProfit() const;
    // Where the income per minute comes from; the park's calculator unless one is set (null restores it).
    void SetIncomePerMinuteSource(std::function<BigNumber()> source) { _incomePerMinute = std::move(source); }
    // Clears the free first flag and fixes the profit; nothing is saved.
    BigNumber StartHotSell();
    // Pays the fixed profit once, or twice after the ad, and saves; returns the fixed profit.
    BigNumber AcceptHotSellProfit(bool isAd);
    void AddHotSellTotalSuccTimesOneTime() { ++_storage->hotSellTotalSuccTimes; }
    int GetHotSellTotalSuccTimes() const { return _storage->hotSellTotalSuccTimes; }
    int GetEveryDayHotSellTimes() const;
    void AddEveryDayHotSellTimes();

private:
    std::shared_ptr<GamePlayStorageModel> _storage = GamePlayDataHandler::Instance().SharedStorage();
    std::function<BigNumber()> _incomePerMinute;
};

}  // namespace game
