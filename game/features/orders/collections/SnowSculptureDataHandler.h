#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "game/core/records/BigNumItemData.h"
#include "game/core/records/DataHandlerCallResult.h"
#include "game/features/orders/collections/SnowSculptureDto.h"
#include "game/state/records/GamePlayStorageModel.h"

namespace game {

// The snow-sculpture collection inside the park record: every configured sculpture has an entry from the start;
// using sculpture items unlocks, levels up and, past the top level, pays coins. Also the list of sculptures on
// show (the five most profitable unlocked ones, arranged by rarity) and what they add to the income.
class SnowSculptureDataHandler {
public:
    static SnowSculptureDataHandler& Instance();

    void Init(std::shared_ptr<GamePlayStorageModel> storage);
    void TryBuildAllSnowSculptureStorage();

    SnowSculptureStorageModel* GetSnowSculptureStorageModelById(int id);
    int GetSnowSculptureTotalNum() const;
    int GetSnowSculptureCurNum();
    // Locked entries count at their stored level.
    float GetSnowSculptureTotalProfit();
    void RemoveSnowSculptureNewLabel(int id);

    // Rebuilds the shown list (kept as the cache) and returns it; nothing without a record.
    std::optional<std::vector<int>> GetShowOutSnowSculptureIdList();
    // The shown sculptures that count: no more than the unlocked pedestals.
    int GetCurShowSnowSculptureNum();
    float GetCurShowSnowSculptureProfit();
    // The sculpture the k-th unlocked pedestal shows: the k-th id of the cached list; nothing beyond it.
    std::optional<int> GetSnowSculptureIdOnBase(int baseDeviceId);

    SnowSculptureDto GetSnowSculptureDtoById(int id);
    std::optional<std::vector<SnowSculptureDto>> GetAllSnowSculptureDto();
    bool IsSnowSculptureMaxLevel(int id);

    // Applies sculpture items: unlock, levels, coins for the surplus. Changes the entry only on success; writes no
    // file (the caller saves).
    DataHandlerCallResult TryUseSnowSculpture(const BigNumItemData& bigNumItemData,
                                              std::optional<std::vector<BigNumItemData>>& resolveGetItem);
    BigNumber GetResolveCoinNum(int snowSculptureId) const;
    // Developer reset: every entry locked, not new, level 1, exp 0 (no save).
    void DefaultSnowSculpture();

    // The pedestal devices in pedestal order.
    static constexpr int kFirstPedestal = 34140;
    static constexpr int kPedestalCount = 5;
    static constexpr int kShownMax = 5;
    static constexpr int kMaxLevelUpRounds = 100;

private:
    struct SnowSculptureIdAndProfitAndStar {
        int id = 0;
        float profit = 0;
        int star = 0;
    };

    int UnlockedPedestalNum();
    const std::vector<int>& ShownList();
    // Applies the items to `entry`; a refusal message, or nothing on success. Sets `left` to the surplus.
    static std::optional<std::string> LevelUp(SnowSculptureStorageModel& entry, int amount, int& left);

    std::shared_ptr<GamePlayStorageModel> _storage;
    std::optional<std::vector<int>> _showOutSnowSculptureIdList;
};

}  // namespace game
