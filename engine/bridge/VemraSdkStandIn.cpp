#include "engine/bridge/VemraSdkStandIn.h"

#include "engine/core/Log.h"
#include "engine/device/WallClock.h"

namespace eng {

VemraSdkStandIn::VemraSdkStandIn() : clock_(WallClock::Seconds) {}

JavaValue VemraSdkStandIn::CallStatic(const JavaCall& call) {
    calls_.push_back(call);
    Log::Info("publisher sdk: " + call.ToText());
    if (call.method == "InitSdkWhenGameIsReady" && !initRequested_) {
        initRequested_ = true;
        initRequestedAt_ = clock_();
    }
    if (call.method == "IsInitComplete") return IsInitComplete();
    if (call.method == "HasUserCenter") return hasUserCenter_;
    return {};
}

bool VemraSdkStandIn::IsInitComplete() const { return initRequested_ && clock_() - initRequestedAt_ >= readyDelay_; }

}  // namespace eng
