/*
 * Manages the stored side of the hunt: unlocking it, paying for starts, generating level contents
 * and paying out rewards. A start is paid with a free start, a card or an ad; each way checks its
 * own resource, then runs RunStartBookkeeping and saves. Free starts come back with time, so
 * CheckAndRecoverFreeStartTimes runs before their number is reported or spent. GeneratePieceList
 * adds bombs, then rewards, then function pieces, and returns nothing when the tables cannot
 * supply them. Lasting counters live in _storage, daily ones in EveryDayStorageDataHandler.
 */
#include "game/treasurehunt/TreasureHuntDataHandler.h"

#include <algorithm>

#include "engine/core/Singleton.h"
#include "game/core/config/GameConfig.h"
#include "game/core/config/ItemConfigMgr.h"
#include "game/core/config/TreasureHuntConfigMgr.h"
#include "game/core/events/EventMgr.h"
#include "game/core/util/DateUtil.h"
#include "game/core/util/LogUtil.h"
#include "game/core/util/RandomUtil.h"
#include "game/core/util/StrUtil.h"
#include "game/core/util/WeightUtil.h"
#include "game/state/handlers/EveryDayStorageDataHandler.h"
#include "game/state/handlers/EveryDayStorageKey.h"
#include "game/state/handlers/ItemDataHandler.h"
#include "game/state/handlers/MainDataHandler.h"
#include "game/state/handlers/TutorialDataHandler.h"
#include "game/state/handlers/ZoneDataHandler.h"
#include "game/treasurehunt/TreasureHuntRedPoint.h"
#include "game/treasurehunt/TreasureHuntServices.h"

namespace game {
namespace {

using Pieces = std::vector<TreasureHuntPieceDto>;

// Hands back nullopt so that a generator can log its reason and leave in one return statement.
std::nullopt_t LevelFault(int levelId, const std::string& limit) {
    LogUtil::LogErr("寻宝第" + std::to_string(levelId) + "关无法生成: " + limit);
    return std::nullopt;
}

// Whole periods since the stamp; a stopped clock (stamp at or below 0) counts as very long ago.
int64_t PeriodsSince(int64_t stamp, int64_t now) {
    // Integer division cuts off the started period: 2.5 periods count as 2. A stamp less than one
    // period ahead of now gives 0, one further ahead a negative number, and the caller treats both
    // as nothing to restore.
    return (now - stamp) / TreasureHuntDataHandler::RecoverPeriodSec;
}

void Append(Pieces& into, Pieces more) {
    into.insert(into.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

}  // namespace

TreasureHuntDataHandler& TreasureHuntDataHandler::Instance() { return eng::SingletonInstance<TreasureHuntDataHandler>(); }

void TreasureHuntDataHandler::Init(std::shared_ptr<GamePlayStorageModel> storageModel) {
    // A null model leaves the current storage in place.
    if (storageModel) _storage = std::move(storageModel);
}

bool TreasureHuntDataHandler::IsUnlockTreasureHunt() const { return _storage->isUnlockTreasureHunt; }

DataHandlerCallResult TreasureHuntDataHandler::TryUnlockTreasureHunt() {
    // The experience is only compared with the threshold; nothing here deducts it.
    if (!ItemDataHandler::Instance().IsExpEnough(GameConfig::treasureHuntUnlockNeedExp))
        return DataHandlerCallResult::GetFail("经营值不够解锁");
    _storage->isUnlockTreasureHunt = true;
    // The flag is set before the event, so listeners that ask already find the hunt unlocked.
    // Saving afterwards includes whatever they change in the stored data.
    EventMgr::Instance().unlockTreasureHunt.Invoke();
    MainDataHandler::SaveLocalData();
    return DataHandlerCallResult::GetSucc();
}

int TreasureHuntDataHandler::ReadDaily(const std::string& key) {
    // Daily values are stored as floats and the cast cuts off decimals; the small addition keeps a
    // count that reads 2.9999 from becoming 2.
    return static_cast<int>(EveryDayStorageDataHandler::Instance().GetData(key, 0).value + 0.001f);
}

void TreasureHuntDataHandler::AddDaily(const std::string& key, int times) {
    // Writes the new total and not the increment, and does not save; that is left to the callers.
    EveryDayStorageDataHandler::Instance().SayData(key, static_cast<float>(ReadDaily(key) + times));
}

bool TreasureHuntDataHandler::CheckAndRecoverFreeStartTimes() {
    int rest = GetRestRecoverTimesToday();
    int& left = _storage->treasureHuntFreeStartRemainTimes;
    // The target respects both the limit on held starts and what may still be recovered today:
    // with a limit of 5, 2 held and 1 recovery left, it is 3.
    int cap = std::min(GameConfig::treasureHuntFreeStartTimesUpperLimit, left + rest);
    if (rest < 1 || left >= cap) return false;
    int64_t& stamp = _storage->treasureHuntFreeStartTimestamp;
    int64_t periods = PeriodsSince(stamp, DateUtil::GetTimestamp());
    if (periods < 1) return false;
    int restored = 0;
    // Below the target the stamp advances by whole periods only, so time already waited is kept:
    // after 2.5 periods two starts return and half a period still counts towards the next.
    if (left + periods < cap) {
        restored = static_cast<int>(periods);
        left += restored;
        stamp += periods * RecoverPeriodSec;
    } else {
        restored = cap - left;
        left = cap;
        // Stops the clock. The next free start spent sets it going again. If none is spent and a
        // new day allows more recoveries, the next check treats the stamp as long past and fills
        // up to the target at once.
        stamp = -1;
    }
    // The park record changes before the counter's save, so that save holds both.
    AddTreasureHuntFreeStartRecoverTimesToday(restored);
    if (left >= 1) EventMgr::Instance().RedPointShowEvent.Invoke(TreasureHuntRedPoint::HaveFreeTreasureHuntTimes);
    return true;
}

int TreasureHuntDataHandler::GetRestRecoverTimesToday() {
    return GameConfig::treasureHuntFreeStartRecoverTimesEveryDay - GetTreasureHuntFreeStartRecoverTimesToday();
}

// Recovery runs first, so a period that has just ended is already in the count and the stamp has
// moved on before the seconds are worked out. At the limit the seconds are 0.
int TreasureHuntDataHandler::GetFreeStartRemainTimesAndSecToRecover(int64_t& secToRecover) {
    CheckAndRecoverFreeStartTimes();
    int left = _storage->treasureHuntFreeStartRemainTimes;
    secToRecover = 0;
    if (left < GameConfig::treasureHuntFreeStartTimesUpperLimit)
        secToRecover = _storage->treasureHuntFreeStartTimestamp + RecoverPeriodSec - DateUtil::GetTimestamp();
    return left;
}

DataHandlerCallResult TreasureHuntDataHandler::TryUseFreeStartOneTime() {
    // A start that has fallen due is credited first, so it can be spent even if the stored count
    // was 0.
    CheckAndRecoverFreeStartTimes();
    int& left = _storage->treasureHuntFreeStartRemainTimes;
    if (left <= 0) return DataHandlerCallResult::GetFail("当前免费出发次数为0");
    left -= 1;
    if (left <= 0) EventMgr::Instance().RedPointClearEvent.Invoke(TreasureHuntRedPoint::HaveFreeTreasureHuntTimes);
    // Only a stopped clock is started. A running one keeps its stamp, so spending another start
    // does not push back the next recovery.
    if (_storage->treasureHuntFreeStartTimestamp <= 0) _storage->treasureHuntFreeStartTimestamp = DateUtil::GetTimestamp();
    RunStartBookkeeping();
    MainDataHandler::SaveLocalData();
    return DataHandlerCallResult::GetSucc();
}

BigNumber TreasureHuntDataHandler::GetTreasureHuntCardNum() {
    return ItemDataHandler::Instance().GetItemNum(TreasureHuntCardItemId);
}

DataHandlerCallResult TreasureHuntDataHandler::TryUseTreasureHuntCard() {
    DataHandlerCallResult spent =
        ItemDataHandler::Instance().SpendItem(std::vector<BigNumItemData>{{TreasureHuntCardItemId, BigNumber(1)}});
    // A failed payment returns its own result before any counter has moved.
    if (!spent.result) return spent;
    RunStartBookkeeping();
    TreasureHuntServices::Get().UseHuntCardTimes();
    MainDataHandler::SaveLocalData();
    return spent;
}

int TreasureHuntDataHandler::GetTreasureHuntStartAdTimesToday() { return ReadDaily(EveryDayStorageKey::treasureHuntStartAdTimes); }

DataHandlerCallResult TreasureHuntDataHandler::TryUseTreasureHuntStartAdOneTimeToday() {
    // The count is tested before it grows: with a limit of 3, a count of 2 passes and becomes 3,
    // and the next try is refused.
    if (GetTreasureHuntStartAdTimesToday() >= GameConfig::treasureHuntStartAdTimesEveryday)
        return DataHandlerCallResult::GetFail("今日广告观看已达上限");
    AddDaily(EveryDayStorageKey::treasureHuntStartAdTimes, 1);
    RunStartBookkeeping();
    MainDataHandler::SaveLocalData();
    return DataHandlerCallResult::GetSucc();
}

int TreasureHuntDataHandler::GetTreasureHuntFreeStartRecoverTimesToday() {
    // Read by the free-start check every second: its key is made once.
    static const std::string key = EveryDayStorageKey::treasureHuntFreeStartRecoverTimesToday;
    return ReadDaily(key);
}

void TreasureHuntDataHandler::AddTreasureHuntFreeStartRecoverTimesToday(int times) {
    AddDaily(EveryDayStorageKey::treasureHuntFreeStartRecoverTimesToday, times);
    MainDataHandler::SaveLocalData();
}

int TreasureHuntDataHandler::GetTreasureHuntTimesToday() { return ReadDaily(EveryDayStorageKey::treasureHuntTimesToday); }

void TreasureHuntDataHandler::AddTreasureHuntTimesToday() {
    AddDaily(EveryDayStorageKey::treasureHuntTimesToday, 1);
    MainDataHandler::SaveLocalData();
}

int TreasureHuntDataHandler::GetTreasureHuntTotalStartTimes() const { return _storage->treasureHuntTotalStartTimes; }

// Changes the total in memory only; unlike AddTreasureHuntTimesToday it does not save.
void TreasureHuntDataHandler::AddTreasureHuntTotalStartTimes() { _storage->treasureHuntTotalStartTimes += 1; }

// Shared by the three ways to start. The daily count is raised first because it is read again
// below, so the first start of a day reports 1. The total grows after the save inside
// AddTreasureHuntTimesToday, so the callers have to save once more.
void TreasureHuntDataHandler::RunStartBookkeeping() {
    AddTreasureHuntTimesToday();
    _storage->treasureHuntTotalStartTimes += 1;
    if (!TutorialDataHandler::Instance().HasTreasureHuntTutorialPass()) return;
    // The number reported stops at 3, so the fourth and later starts of a day report 3 again.
    int times = std::min(GetTreasureHuntTimesToday(), 3);
    TreasureHuntServices::Get().CompleteHuntTimes(times);
}

bool TreasureHuntDataHandler::IsSnowSculptureZoneUnlock() {
    auto* zone = ZoneDataHandler::Instance().GetZoneStorage(static_cast<parkObjIdEnum>(SnowSculptureZoneId), false);
    // A zone without a stored record counts as locked.
    return zone && zone->isUnlock;
}

// Draws one reward for each level number up to the limit, so the list has no gaps. The two flags
// carry over from level to level: once a high star sculpture or a function card has been drawn,
// its kind stays out of the later pools.
std::vector<TreasureHuntClearanceRewardDto> TreasureHuntDataHandler::GenerateClearanceRewardList() {
    using Type = TreasureHuntClearanceRewardTypeEnum;
    const auto& configs = TreasureHuntConfigMgr::Instance();
    // One flag serves two reasons: the sculpture zone is still locked, or a sculpture has already
    // been drawn.
    bool sculptureBlocked = !IsSnowSculptureZoneUnlock();
    bool cardDrawn = false;
    std::vector<TreasureHuntClearanceRewardDto> rewards;
    for (int levelId = 1; levelId <= GameConfig::treasureHuntLevelUpperLimit; ++levelId) {
        std::vector<const TreasureHuntClearanceRewardConfig*> pool;
        auto add = [&](Type type) {
            auto rows = configs.GetTreasureHuntClearanceRewardConfigsByLevelAndType(levelId, type);
            if (rows) pool.insert(pool.end(), rows->begin(), rows->end());
        };
        add(Type::Coin);
        if (!sculptureBlocked) add(Type::HighStarSnowSculpture);
        if (!cardDrawn) add(Type::FunctionCard);
        const TreasureHuntClearanceRewardConfig* const* drawn = WeightUtil::ComputedWeightInListOnlyOne(pool);
        if (!drawn) {
            LogUtil::LogErr(StrUtil::ReplacePlaceHolder("第{0}关过关奖励奖品池为空,将使用默认金币配置", std::to_string(levelId)));
            // An empty pool still yields an entry, the default coin card, so a gap in the table
            // costs a level its proper reward but not its place in the list.
            rewards.push_back({levelId, Type::Coin, CoinCard1SecItemId, DefaultClearanceSeconds, ""});
            continue;
        }
        const auto& row = **drawn;
        rewards.push_back({levelId, row.rewardType, row.itemId, row.num, row.img});
        if (row.rewardType == Type::HighStarSnowSculpture) sculptureBlocked = true;
        if (row.rewardType == Type::FunctionCard) cardDrawn = true;
    }
    return rewards;
}

TreasureHuntPieceDto TreasureHuntDataHandler::NewPiece(TreasureHuntPieceTypeEnum type, const std::string& img) {
    TreasureHuntPieceDto piece;
    // The counter belongs to the handler and is not reset between levels, so pieces of different
    // boards do not share an id.
    piece.id = ++_idGenerator;
    piece.pieceType = type;
    piece.img = img;
    return piece;
}

// Fixes the total number of rewards first and divides it afterwards: sculptures, then materials,
// with coins as the remainder. With 8 rewards, 2 sculptures and 3 materials, 3 coins are left; on
// a 5 x 5 board with 4 bombs, 25 - 4 - 8 = 13 function pieces follow. The list is still grouped by
// kind; SortChess gives the pieces their cells.
std::optional<std::vector<TreasureHuntPieceDto>> TreasureHuntDataHandler::GeneratePieceList(int levelId) {
    using Reward = TreasureHuntRewardPieceTypeEnum;
    const auto* level = TreasureHuntConfigMgr::Instance().GetTreasureHuntLevelConfigById(levelId);
    if (!level) {
        LogUtil::LogErr("关卡配置获取失败");
        return LevelFault(levelId, "no level record");
    }
    Pieces pieces;
    for (int i = 0; i < level->bombPieceNum; ++i) pieces.push_back(NewPiece(TreasureHuntPieceTypeEnum::BombPiece, "bomb"));
    auto r = RandomUtil::RandomInList(level->rewardPieceRange);
    if (!r) return LevelFault(levelId, "rewardPieceRange is empty");
    int rewardNum = *r, sculptureNum = 0, materialNum = 0;
    // A count of 0 or less succeeds without a draw. This matters for coins, whose remainder turns
    // negative when more sculptures and materials are drawn than rewardNum allows. The list then
    // holds more pieces than cells, and SortChess leaves out surplus non-bombs.
    auto addRewards = [&](Reward type, int num) {
        if (num <= 0) return true;
        auto drawn = GenerateReWardPiece(levelId, type, num);
        if (!drawn) return false;
        Append(pieces, std::move(*drawn));
        return true;
    };
    // While the zone is locked sculptureNum stays 0, so the sculptures' share is left to materials
    // and coins.
    if (IsSnowSculptureZoneUnlock()) {
        auto s = RandomUtil::RandomInList(level->snowSculptureRewardRange);
        if (!s) return LevelFault(levelId, "snowSculptureRewardRange is empty");
        sculptureNum = *s;
        if (!addRewards(Reward::SnowSculpture, sculptureNum)) return LevelFault(levelId, "sculpture reward pool");
    }
    if (rewardNum - sculptureNum >= 1) {
        auto m = RandomUtil::RandomInList(level->materialRewardRange);
        if (!m) return LevelFault(levelId, "materialRewardRange is empty");
        materialNum = *m;
        if (!addRewards(Reward::Material, materialNum)) return LevelFault(levelId, "material reward pool");
    }
    if (!addRewards(Reward::Coin, rewardNum - sculptureNum - materialNum)) return LevelFault(levelId, "coin reward pool");
    int n = level->checkerBoardSize;
    int functionNum = n * n - level->bombPieceNum - rewardNum;
    // Bombs and rewards already fill the board, so the level needs no function piece rules.
    if (functionNum < 1) return pieces;
    auto functions = GenerateFunctionPieces(*level, functionNum);
    if (!functions) return std::nullopt;
    Append(pieces, std::move(*functions));
    return pieces;
}

std::optional<std::vector<TreasureHuntPieceDto>> TreasureHuntDataHandler::GenerateFunctionPieces(
    const TreasureHuntLevelConfig& level, int count) {
    if (!level.functionPieceGenerateRules) {
        LogUtil::LogErr("功能棋子生成规则获取失败");
        return LevelFault(level.id, "no function piece rules");
    }
    // Pairs a copy of the rule with the draws it has left, so the configuration stays unchanged;
    // GetWeight supplies the weight for the draw.
    struct Rule {
        TreasureHuntFunctionPieceGenerateRule rule;
        int left;
        int GetWeight() const { return rule.weight; }
    };
    std::vector<Rule> rules;
    int capacity = 0;
    for (const auto& rule : *level.functionPieceGenerateRules) {
        rules.push_back({rule, rule.upperLimit});
        capacity += std::max(rule.upperLimit, 1);
    }
    // This test keeps rules from running empty before the last piece is drawn. Limits of 0, 2 and
    // 5 give 1 + 2 + 5 = 8, because a rule can be drawn once before its limit is looked at.
    if (capacity < count)
        return LevelFault(level.id, "function piece caps " + std::to_string(capacity) + " below " + std::to_string(count));
    Pieces pieces;
    for (int i = 0; i < count; ++i) {
        const Rule* drawn = WeightUtil::ComputedWeightInListOnlyOne(rules);
        const auto* config = TreasureHuntConfigMgr::Instance().GetTreasureHuntFunctionPieceConfigById(drawn->rule.id);
        if (!config) {
            LogUtil::LogErr("功能棋子配置获取失败");
            return LevelFault(level.id, "function piece " + std::to_string(static_cast<int>(drawn->rule.id)));
        }
        TreasureHuntPieceDto piece = NewPiece(TreasureHuntPieceTypeEnum::FunctionPiece, config->img);
        piece.functionPieceId = drawn->rule.id;
        pieces.push_back(std::move(piece));
        // drawn points into rules, so its offset gives the matching iterator. Erasing has to come
        // last: it invalidates drawn, whose id is needed for the piece.
        auto at = rules.begin() + (drawn - rules.data());
        if (--at->left < 1) rules.erase(at);
    }
    return pieces;
}

std::optional<std::vector<TreasureHuntPieceDto>> TreasureHuntDataHandler::GenerateReWardPiece(
    int levelId, TreasureHuntRewardPieceTypeEnum rewardPieceType, int num) {
    auto rows = TreasureHuntConfigMgr::Instance().GetTreasureHuntRewardPieceConfigsByLevelAndType(levelId, rewardPieceType);
    if (!rows) {
        LogUtil::LogErr("奖励棋子配置获取失败");
        return std::nullopt;
    }
    // Works on a copy of the list, so rows removed during this call are available again in the
    // next one.
    std::vector<const TreasureHuntRewardPieceConfig*> pool = *rows;
    Pieces pieces;
    for (int i = 0; i < num; ++i) {
        const TreasureHuntRewardPieceConfig* const* drawn = WeightUtil::ComputedWeightInListOnlyOne(pool);
        // Reached when the rows that may not repeat are used up: two of them for num = 3 fail on
        // the third draw. The pieces already made are then dropped with the whole result.
        if (!drawn) {
            LevelFault(levelId, "reward pool of type " + std::to_string(static_cast<int>(rewardPieceType)) +
                                    " holds fewer than " + std::to_string(num));
            return std::nullopt;
        }
        // Copies the row pointer out of the pool, since drawn points into the pool itself and does
        // not survive the erase at the end of the turn.
        const TreasureHuntRewardPieceConfig* row = *drawn;
        TreasureHuntPieceDto piece = NewPiece(TreasureHuntPieceTypeEnum::RewardPiece, row->img);
        piece.rewardPieceType = rewardPieceType;
        piece.rewardPieceItemId = row->itemId;
        piece.rewardPieceItemNum = row->num;
        pieces.push_back(std::move(piece));
        if (!row->canRepeat) pool.erase(pool.begin() + (drawn - pool.data()));
    }
    return pieces;
}

// Credits all rewards, then uses the snow sculptures among them right away. What their use pays
// out comes back in getCoinAfterResolve, which stays empty if nothing was paid. A null list is a
// failure and changes no items, while an empty one succeeds.
DataHandlerCallResult TreasureHuntDataHandler::RewardTreasure(const std::vector<BigNumItemData>* rewardItemList,
                                                              std::optional<BigNumItemData>& getCoinAfterResolve) {
    getCoinAfterResolve.reset();
    if (!rewardItemList) return DataHandlerCallResult::GetFail("获得寻宝奖励列表为空");
    ItemDataHandler& items = ItemDataHandler::Instance();
    // The items are credited before the loop, so a sculpture is already held when UseItem is
    // called for it.
    items.GainItems(*rewardItemList);
    for (const auto& entry : *rewardItemList) {
        const auto* config = ItemConfigMgr::Instance().GetItemConfigById(entry.itemId);
        if (!config) {
            LogUtil::LogErr(StrUtil::ReplacePlaceHolder("获取配置失败,id={0}", std::to_string(entry.itemId)));
            // A bad entry is skipped without stopping the others. It was credited above, and the
            // call still saves and reports success.
            continue;
        }
        if (config->mainType != ItemMainType::SnowSculpture) continue;
        UseItemResult used = items.UseItem(entry);
        if (!used.result) {
            LogUtil::LogWarn("物品使用失败,msg=" + used.msg);
            continue;
        }
        if (!used.getItemAfterResolve || used.getItemAfterResolve->empty()) continue;
        const BigNumItemData& paid = used.getItemAfterResolve->front();
        // Several payments are merged into one entry: the amounts are added and the item id stays
        // that of the first. Two sculptures paying 50 and 30 give a single entry of 80.
        if (getCoinAfterResolve)
            getCoinAfterResolve->num = getCoinAfterResolve->num + paid.num;
        else
            getCoinAfterResolve = paid;
    }
    MainDataHandler::SaveLocalData();
    return DataHandlerCallResult::GetSucc();
}

}  // namespace game
