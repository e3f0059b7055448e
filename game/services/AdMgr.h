#pragma once

namespace game {

// The rewarded-ad service. Start-up initialises it with the other SDKs; the ad cache and its preloading are
// still to come, so Init has nothing to set up yet.
class AdMgr {
public:
    static AdMgr& Instance();
    void Init() {}
};

}  // namespace game
