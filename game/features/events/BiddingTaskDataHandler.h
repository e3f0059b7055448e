#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "game/core/config/BiddingConfig.h"
#include "game/features/events/BiddingDTO.h"
#include "game/state/records/GamePlayStorageModel.h"

namespace game {

// The bidding contract: one signed at a time, kept in the park record, running on the wall clock; the three offers
// on display are held in memory until one is signed.
class BiddingTaskDataHandler {
public:
    static BiddingTaskDataHandler& Instance();

    void Init(std::shared_ptr<GamePlayStorageModel> gamePlayStorageModel);

    int GetCurBiddingId() const { return _gamePlayStorageModel ? _gamePlayStorageModel->curBiddingId : -1; }
    int64_t GetCurBiddingStartTime() const {
        return _gamePlayStorageModel ? _gamePlayStorageModel->curBiddingStartTime : 0;
    }
    std::optional<BigNumItemData> GetCurReward() const {
        return _gamePlayStorageModel ? _gamePlayStorageModel->curReward : std::nullopt;
    }
    int GetFinishTimes() const { return _gamePlayStorageModel ? _gamePlayStorageModel->biddingFinishTimes : 0; }
    const std::vector<int>& GetCurThreeBiddingTaskIds() const { return _curThreeBiddingTaskIds; }
    bool IsSigned() const { return GetCurBiddingId() != -1; }

    BigNumber GetIncomeFormula() const;
    // Seconds left of the signed contract, never below 0; -1 when none is signed. A contract whose row is gone
    // counts as ready.
    int64_t GetRestTime() const;
    std::vector<BiddingDTO> GetThreeConfigs();
    // Up to three rows with different shop names and durations; fewer when the table runs out.
    std::vector<const BiddingConfig*> GetThreeRandomConfigs() const;
    // Refused (an error line, nothing changed) while a contract is signed or for an id without a row.
    bool SignUp(int id);
    // Pays a signed contract whose time is over, once; anything else pays nothing.
    bool Reward(bool isWatchedAd);

    // Tests and tools put a fixed income in place of the park's.
    void SetIncomeQuery(std::function<BigNumber()> query) { _income = std::move(query); }

private:
    std::vector<BiddingConfig> _biddingConfigs;
    std::shared_ptr<GamePlayStorageModel> _gamePlayStorageModel;
    std::vector<int> _curThreeBiddingTaskIds;
    BigNumber _curFormula;
    std::function<BigNumber()> _income;
};

}  // namespace game
