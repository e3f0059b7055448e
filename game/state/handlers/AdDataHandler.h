#pragma once
#include "game/state/handlers/IDataHandler.h"

namespace game {

// The daily allowance of rewarded ads; its one number lives in the daily store, so it owns no file.
class AdDataHandler : public IDataHandler {
public:
    static AdDataHandler& Instance();

    void Init() override {}
    void LoadLocalData() override {}
    void SaveLocalData() override {}

    bool CanWatchAd();
    static bool CanWatchAdToday() { return Instance().CanWatchAd(); }
    // After every ad watched to the end; raises the cap event whenever the count is at or above the cap.
    void WatchAd();
};

}  // namespace game
