#pragma once
#include <cstdint>
#include <memory>

#include "game/state/handlers/GamePlayDataHandler.h"
#include "game/core/records/DataHandlerCallResult.h"

namespace game {

// The resident profit boost bought with ads: its level (0 none, up to the table's last), its start and end, and
// the multiplier it gives every earning while it runs.
class ResidentAdDataHandler {
public:
    static constexpr const char* ClickedTimeTodayKey = "ResidentAdWatchButtonClickedTimeToday";

    static ResidentAdDataHandler& Instance();

    // Keeps the park record and ends a boost that expired while the game was closed.
    void Init(std::shared_ptr<GamePlayStorageModel> storage);
    // 1 without a boost.
    float GetProfitTimes() const;
    // Ends the boost once curTime reaches its end; saves nothing.
    void CheckIsProfitEnd(int64_t curTime);
    // One ad watched (or the free first boost): one level up and more time; refused at the top level.
    DataHandlerCallResult ProcessWatchAdSucc();
    bool IsCurResidentFree() const { return _storage->totalResidentNum == 0; }
    // Negative once the boost has ended.
    int64_t GetRemainSec();
    int64_t GetTotalSec() const { return _storage->adProfitEndTime - _storage->adProfitStartTime; }
    int GetCurProfitLevel() const { return _storage->adProfitLevel; }
    int GetResidentAdWatchButtonClickedTimeToday();
    // Writes the daily file alone.
    void AddResidentAdWatchButtonClickedTimeToday();

private:
    std::shared_ptr<GamePlayStorageModel> _storage = GamePlayDataHandler::Instance().SharedStorage();
};

}  // namespace game
