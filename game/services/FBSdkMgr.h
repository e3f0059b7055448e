#pragma once

namespace game {

// The social SDK's seam; this build publishes without it, so its operations do nothing.
class FBSdkMgr {
public:
    static FBSdkMgr& Instance();
    void Init() {}
    void OnApplicationPause(bool) {}
};

}  // namespace game
