/*
 * Runs a bidding contract from offer to payout. GetThreeConfigs draws the offers and prices them,
 * SignUp freezes the chosen reward and start time in the storage record, GetRestTime derives the
 * wait from that record, and Reward pays and clears it. Only one contract can be signed at a time.
 * Offers and their price live in this object, while the contract lives in the record, so SignUp
 * should follow a GetThreeConfigs call that has set the price.
 */
#include "game/features/events/BiddingTaskDataHandler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Singleton.h"
#include "game/core/config/BiddingConfigMgr.h"
#include "game/core/events/EventMgr.h"
#include "game/core/util/DateUtil.h"
#include "game/core/util/LogUtil.h"
#include "game/core/util/WeightUtil.h"
#include "game/features/events/IBubbleEventServices.h"
#include "game/state/handlers/ItemDataHandler.h"
#include "game/state/handlers/MainDataHandler.h"
#include "game/state/rules/ParkIncomeCalculator.h"

namespace game {

namespace {

constexpr size_t kOffers = 3;
// Durations are compared with a tolerance, so 12 and 12.00005 count as the same.
constexpr float kSameDuration = 0.0001f;

// Drops every row sharing the chosen row's shop or (nearly) its duration, the chosen one too.
void RemoveLike(std::vector<const BiddingConfig*>& rows, const BiddingConfig& chosen) {
    std::erase_if(rows, [&chosen](const BiddingConfig* row) {
        return row->name == chosen.name || std::fabs(row->duration - chosen.duration) < kSameDuration;
    });
}

}  // namespace

BiddingTaskDataHandler& BiddingTaskDataHandler::Instance() { return eng::SingletonInstance<BiddingTaskDataHandler>(); }

void BiddingTaskDataHandler::Init(std::shared_ptr<GamePlayStorageModel> gamePlayStorageModel) {
    _biddingConfigs.clear();
    for (const BiddingConfig* row : BiddingConfigMgr::Instance().GetAllBiddingConfigs()) _biddingConfigs.push_back(*row);
    _gamePlayStorageModel = std::move(gamePlayStorageModel);
}

BigNumber BiddingTaskDataHandler::GetIncomeFormula() const {
    return _income ? _income() : ParkIncomeCalculator::GetEveryMinuteProfit();
}

// Returns -1 with no contract, 0 when it is ready, and otherwise the seconds left.
int64_t BiddingTaskDataHandler::GetRestTime() const {
    if (!IsSigned()) {
        LogUtil::LogErr("获取剩余时间是找不到id");
        return -1;
    }
    const BiddingConfig* row = BiddingConfigMgr::Instance().GetBiddingConfigById(GetCurBiddingId());
    // Treating a missing row as ready keeps the contract from blocking new ones: Reward pays from
    // the stored amount and does not need the row.
    if (!row) {
        LogUtil::LogErr("bidding: the signed contract has no row; it counts as ready");
        return 0;
    }
    // Hours become whole seconds, so 0.5 gives 1800. Signed at 1000, the contract has 1000 + 1800
    // - 2000 = 800 left at 2000; at 3000 the result is -200 and is returned as 0.
    const auto length = static_cast<int64_t>(static_cast<float>(row->duration * 60 * 60));
    const int64_t rest = GetCurBiddingStartTime() + length - DateUtil::GetTimestamp();
    return rest < 0 ? 0 : rest;
}

// Draws by weight, and after each pick removes the rows that resemble it. From shop A at 12 and 4
// hours, B at 12 and C at 8, picking A at 12 also drops A at 4 and B, so only C remains and the
// list ends with two offers. Callers must accept fewer than three, or none.
std::vector<const BiddingConfig*> BiddingTaskDataHandler::GetThreeRandomConfigs() const {
    std::vector<const BiddingConfig*> rows = BiddingConfigMgr::Instance().GetAllBiddingConfigs();
    std::vector<const BiddingConfig*> chosen;
    const BiddingConfig* first = nullptr;
    // Until a contract has been finished, the first offer is a fixed one; if the table lacks it,
    // the weighted draw steps in.
    if (GetFinishTimes() == 0) first = BiddingConfigMgr::Instance().GetTheFirst12HourBidding();
    if (!first) first = rows.empty() ? nullptr : *WeightUtil::ComputedWeightInListOnlyOne(rows);
    for (const BiddingConfig* pick = first; pick && chosen.size() < kOffers;) {
        chosen.push_back(pick);
        RemoveLike(rows, *pick);
        if (chosen.size() == kOffers) break;
        pick = rows.empty() ? nullptr : *WeightUtil::ComputedWeightInListOnlyOne(rows);
    }
    if (chosen.size() < kOffers)
        LogUtil::LogErr("bidding: the table holds " + std::to_string(chosen.size()) +
                        " offers of different shops and durations, not 3");
    return chosen;
}

std::vector<BiddingDTO> BiddingTaskDataHandler::GetThreeConfigs() {
    // Refreshed on every call, so offers already drawn are repriced at the present income while
    // the choice itself stays the same.
    _curFormula = GetIncomeFormula();
    std::vector<BiddingDTO> offers;
    // The ids are kept until a contract is signed, so reopening the window does not draw new
    // offers.
    if (_curThreeBiddingTaskIds.empty()) {
        for (const BiddingConfig* row : GetThreeRandomConfigs()) {
            offers.emplace_back(row, _curFormula);
            _curThreeBiddingTaskIds.push_back(row->id);
        }
        return offers;
    }
    for (int id : _curThreeBiddingTaskIds)
        if (const BiddingConfig* row = BiddingConfigMgr::Instance().GetBiddingConfigById(id))
            offers.emplace_back(row, _curFormula);
    return offers;
}

bool BiddingTaskDataHandler::SignUp(int id) {
    if (!_gamePlayStorageModel) {
        LogUtil::LogErr("未找到游戏存储的引用");
        return false;
    }
    if (IsSigned()) {
        LogUtil::LogErr("bidding: a contract is already signed, " + std::to_string(id) + " refused");
        return false;
    }
    const BiddingConfig* row = BiddingConfigMgr::Instance().GetBiddingConfigById(id);
    if (!row) return false;
    auto& record = *_gamePlayStorageModel;
    record.curBiddingId = id;
    _curThreeBiddingTaskIds.clear();
    record.curBiddingStartTime = DateUtil::GetTimestamp();
    // Uses the price from the last GetThreeConfigs call, not a new one, so the contract pays what
    // was offered even if income has changed since. It is stored before signBidding is raised, so
    // listeners see the complete contract.
    record.curReward = BiddingDTO(row, _curFormula).reWardResource;
    EventMgr::Instance().signBidding.Invoke();
    MainDataHandler::SaveLocalData();
    BubbleEventServices::Get().Analytics(BubbleEventsAnalyticsEnum::ChooseBiddingMan);
    LogUtil::Log("bidding: contract " + std::to_string(id) + " signed");
    return true;
}

bool BiddingTaskDataHandler::Reward(bool isWatchedAd) {
    if (!_gamePlayStorageModel) {
        LogUtil::LogErr("未找到游戏存储的引用");
        return false;
    }
    // IsSigned has to be tested as well, because GetRestTime gives -1 without a contract and that
    // would pass the time check.
    if (!IsSigned() || GetRestTime() > 0) {
        LogUtil::LogErr("bidding: no contract ready to collect");
        return false;
    }
    auto& record = *_gamePlayStorageModel;
    BigNumber amount(0);
    // Without a stored reward the amount stays 0, and the contract is still closed below so that a
    // new one can be signed.
    if (record.curReward)
        amount = record.curReward->num;
    else
        LogUtil::LogErr("未找到即将获得的奖励数据");
    // A watched ad doubles the payout: a stored 500 pays 1000.
    ItemDataHandler::Instance().GainItem(BigNumItemData::COIN, amount * BigNumber(isWatchedAd ? 2 : 1));
    EventMgr::Instance().getBiddingReward.Invoke();
    // Cleared only after the payout and the event, so listeners of getBiddingReward still find the
    // contract in the record. Saving comes last and covers the cleared contract and the raised
    // finish count together.
    record.curBiddingId = -1;
    record.curBiddingStartTime = 0;
    record.curReward = std::nullopt;
    ++record.biddingFinishTimes;
    MainDataHandler::SaveLocalData();
    LogUtil::Log("bidding: contract collected");
    return true;
}

}  // namespace game
