#pragma once

namespace game {

// The crash SDK's seam; this build publishes without it, and start-up does not initialise it.
class FireBaseCrashSdkMgr {
public:
    static FireBaseCrashSdkMgr& Instance();
    void Init() {}
};

}  // namespace game
