#pragma once
#include <memory>
#include <vector>

#include "game/state/handlers/GamePlayDataHandler.h"
#include "game/state/records/GamePlayStorageModel.h"

namespace game {

// The mascot's counters: the guests its taps brought in this saved game and today's ad refills left.
class MascotDataHandler {
public:
    static MascotDataHandler& Instance();

    void Init(std::shared_ptr<GamePlayStorageModel> storage) { _storage = std::move(storage); }
    // One more guest brought by a tap; saved with the next save.
    void AddMascotTotalSuccGenerateGuestNum() { ++_storage->mascotTotalSuccGenerateGuestNum; }
    int GetMascotTotalSuccGenerateGuestNum() const { return _storage->mascotTotalSuccGenerateGuestNum; }
    std::vector<MascotClickCDTimeRecorder>& GetCdTimeRecorder() { return _storage->mascotCdTimeRecorders; }
    int GetRemainWatchAdTime() const;
    bool HasRemainChanceToWatchAdRecover() const { return GetRemainWatchAdTime() > 0; }
    // Unless free, takes one of today's refills and writes the daily file; then the mascot refills. The callers
    // test the remaining count.
    void WatchAdToRecoverMascot(bool isFree);

private:
    std::shared_ptr<GamePlayStorageModel> _storage = GamePlayDataHandler::Instance().SharedStorage();
};

}  // namespace game
