#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/bridge/JavaCallRecord.h"
#include "engine/bridge/JavaStandIn.h"

namespace eng {

// Desktop stand-in for the publisher's SDK class. Logs every call and records the latest kKeptCalls of them, oldest
// first. "IsInitComplete" answers true once the ready delay has passed since "InitSdkWhenGameIsReady" (false before
// that call); "HasUserCenter" answers the user-centre setting. Every other method is void; a name the SDK does not
// have is logged as a warning. The record and the log line are kept, so a call makes nothing once they have room.
class VemraSdkStandIn : public JavaStandIn {
public:
    static constexpr const char* kClassName = "com.pelrun.tobraskel.vemrasdk.VemraSdkMgr";
    using ClockFn = std::function<double()>;
    // A long session makes an analytics call every few seconds: the record keeps the latest, not all.
    static constexpr size_t kKeptCalls = 256;

    VemraSdkStandIn();

    JavaValue CallStatic(const JavaCall& call) override;

    // Seconds on the clock between the init request and readiness; 0 (the default) means ready at once.
    void SetReadyDelay(double seconds) { readyDelay_ = seconds; }
    // The clock the delay is measured on: the wall clock by default; a simulated one for fast headless runs.
    void SetClock(ClockFn clock) { clock_ = std::move(clock); }
    void SetHasUserCenter(bool has) { hasUserCenter_ = has; }

    const std::vector<JavaCall>& Calls() const { return calls_.Calls(); }

private:
    bool IsInitComplete() const;

    ClockFn clock_;
    double readyDelay_ = 0;
    bool hasUserCenter_ = false;
    bool initRequested_ = false;
    double initRequestedAt_ = 0;
    JavaCallRecord calls_;
    std::string line_;
};

}  // namespace eng
