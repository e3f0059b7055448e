#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/core/config/TreasureHuntRewardPieceTypeEnum.h"
#include "game/core/util/BigNumber.h"
#include "game/core/records/BigNumItemData.h"
#include "game/core/records/DataHandlerCallResult.h"
#include "game/state/records/GamePlayStorageModel.h"
#include "game/core/records/TreasureHuntClearanceRewardDto.h"
#include "game/treasurehunt/TreasureHuntPieceDto.h"

namespace game {

class TreasureHuntLevelConfig;

// The owner of the treasure hunt's saved fields (in the park record) and of its daily counters: unlocking, free
// starts that recover every 30 minutes, card and ad starts, the boards of a run and the granting of its rewards.
class TreasureHuntDataHandler {
public:
    static constexpr int RecoverPeriodSec = 30 * 60;
    static constexpr int TreasureHuntCardItemId = 52800;
    static constexpr int CoinCard1SecItemId = 52312;
    static constexpr int SnowSculptureZoneId = 10006;
    static constexpr int DefaultClearanceSeconds = 60;

    static TreasureHuntDataHandler& Instance();

    void Init(std::shared_ptr<GamePlayStorageModel> storageModel);

    bool IsUnlockTreasureHunt() const;
    DataHandlerCallResult TryUnlockTreasureHunt();

    // Restores whole periods of free starts up to today's allowance; true when anything changed (then saved).
    bool CheckAndRecoverFreeStartTimes();
    int GetRestRecoverTimesToday();
    // Runs the recovery; the seconds to the next start are 0 at the cap and may be 0 or less on a stopped clock.
    int GetFreeStartRemainTimesAndSecToRecover(int64_t& secToRecover);
    DataHandlerCallResult TryUseFreeStartOneTime();
    BigNumber GetTreasureHuntCardNum();
    DataHandlerCallResult TryUseTreasureHuntCard();
    int GetTreasureHuntStartAdTimesToday();
    // Counts a start paid by a watched ad.
    DataHandlerCallResult TryUseTreasureHuntStartAdOneTimeToday();
    int GetTreasureHuntFreeStartRecoverTimesToday();
    void AddTreasureHuntFreeStartRecoverTimesToday(int times);
    int GetTreasureHuntTimesToday();
    void AddTreasureHuntTimesToday();
    int GetTreasureHuntTotalStartTimes() const;
    // Without saving; the developer rating tool's.
    void AddTreasureHuntTotalStartTimes();

    // One clearance reward per level of a run, at most one sculpture and one card among them.
    std::vector<TreasureHuntClearanceRewardDto> GenerateClearanceRewardList();
    // The level's pieces; nothing (with an error line naming the level and the limit) when the tables cannot make
    // the level.
    std::optional<std::vector<TreasureHuntPieceDto>> GeneratePieceList(int levelId);
    std::optional<std::vector<TreasureHuntPieceDto>> GenerateReWardPiece(int levelId,
                                                                         TreasureHuntRewardPieceTypeEnum rewardPieceType,
                                                                         int num);
    // Gains the list, uses the sculptures in it; getCoinAfterResolve is what sculptures beyond their top level paid.
    DataHandlerCallResult RewardTreasure(const std::vector<BigNumItemData>* rewardItemList,
                                         std::optional<BigNumItemData>& getCoinAfterResolve);

    bool IsSnowSculptureZoneUnlock();

private:
    static int ReadDaily(const std::string& key);
    static void AddDaily(const std::string& key, int times);
    void RunStartBookkeeping();
    std::optional<std::vector<TreasureHuntPieceDto>> GenerateFunctionPieces(const TreasureHuntLevelConfig& level,
                                                                            int count);
    TreasureHuntPieceDto NewPiece(TreasureHuntPieceTypeEnum type, const std::string& img);

    int _idGenerator = 0;
    std::shared_ptr<GamePlayStorageModel> _storage = std::make_shared<GamePlayStorageModel>();
};

}  // namespace game
