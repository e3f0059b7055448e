#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/core/config/GuestConfig.h"
#include "game/core/config/GuestLevelConfig.h"
#include "game/core/records/DataHandlerCallResult.h"
#include "game/state/records/GamePlayStorageModel.h"
#include "game/state/records/GuestInfoDto.h"
#include "game/state/records/NormalAndAttributeProfit.h"

namespace game {

// The guest kinds' saved entries: unlocks, levels and experience, the profit multipliers of their levels, and the
// views of the guest book and the guest upgrade window.
class GuestDataHandler {
public:
    // Guest kind to the multipliers of its saved level.
    std::map<int, NormalAndAttributeProfit> guestIdAndProfitDict;

    static GuestDataHandler& Instance();

    // Keeps the park record, appends an entry (locked, level 1, no experience) for every guest kind without one,
    // lifts entries saved at level 0 to level 1 and builds the multipliers anew.
    void Init(std::shared_ptr<GamePlayStorageModel> storage);
    // The entry of the kind; null, with an error log unless isInit.
    GuestStorageModel* GetStorage(int id, bool isInit);
    GuestStorageModel* GetGuestStorageModelById(int guestId);
    // Unlocks a locked kind and announces it; true also for a kind already unlocked. Writes nothing.
    bool TryUnlockGuest(int guestId);
    bool IsUnlock(int guestId);
    // Unlocked kinds of the normal class; a saved kind without a table row is not counted.
    int GetGuestCurUnlockNum() const;
    int GetGuestTotalNum() const;
    // Unlocked kinds in saved order, without the school children.
    std::vector<int> GetUnlockedGuestList() const;
    bool IsGuestMaxLevel(int guestId);
    void GetGuestLevelAndExp(int guestId, int& guestLevel, int& guestExp, int& upToNextLevelNeedExp, float& profit,
                             std::optional<std::string>& attributeName);
    // The level, experience, need and profit the kind would have after gaining the experience; changes nothing.
    void GetGuestLevelAndExpAfterGetExp(int guestId, int getExpValue, int& guestLevel, int& guestExp,
                                        int& upToNextLevelNeedExp, float& profit);
    // Surplus experience carries into the next level; at the maximum level the rest stays, even above the need.
    // A level without a row ends the climb there.
    void CalculateLevelUp(int guestId, int getExpValue, int lastLevel, int lastExp, int& nowLevel, int& nowExp) const;
    DataHandlerCallResult TryGainExp(int guestId, int getExpValue);
    GuestInfoDto GetGuestInfoDto(int guestId);
    // One view per saved kind of the normal class, in saved order; none without a park record.
    std::optional<std::vector<GuestInfoDto>> GetAllGuestInfoDtos();

private:
    // (level profit + 1, level attribute value + 1); (0, 0) when the kind's level has no row.
    static NormalAndAttributeProfit ProfitAtLevel(int guestId, int level);
    // The kind's row, looked up without a log.
    static const GuestConfig* KindRow(int guestId);
    static bool IsNormalKind(int guestId);
    static const GuestLevelConfig* LevelRow(int guestId, int level);

    std::shared_ptr<GamePlayStorageModel> storage_;
};

}  // namespace game
