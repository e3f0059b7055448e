#pragma once
#include <cstdint>
#include <memory>

#include "game/state/handlers/IDataHandler.h"
#include "game/state/records/GamePlayStorageModel.h"

namespace game {

// Loads the one park record and lends the same object to every gameplay handler.
class GamePlayDataHandler : public IDataHandler {
public:
    BigNumber ticketPriceCache;

    static GamePlayDataHandler& Instance();

    void Init() override;
    void LoadLocalData() override;
    // Moves lastOnlineTimeStamp to now, then writes the park file.
    void SaveLocalData() override;

    GamePlayStorageModel& Storage() { return *gamePlayStorage_; }
    std::shared_ptr<GamePlayStorageModel> SharedStorage() { return gamePlayStorage_; }

    // The coins waiting at a park object; a zero entry is added when there is none.
    StoreCoinStorage& GetStoreCoinStorage(int id);
    int64_t GetLastOnlineTimeStamp() const { return gamePlayStorage_->lastOnlineTimeStamp; }
    bool CheckIsParkObjUnlock(int parkObjId);

    // Developer grant and unlock; both do nothing in the production build.
    void GetAllItem9999();
    // Unlocks and maxes everything, records four tutorials, grants experience and writes the park file. The
    // developer window shows its toast and quits afterwards.
    void UnlockAllParkObj();

private:
    std::shared_ptr<GamePlayStorageModel> gamePlayStorage_ = std::make_shared<GamePlayStorageModel>();
};

}  // namespace game
