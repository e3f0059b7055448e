/*
 * Each call is recorded first, then logged, then answered by its method name, so an unknown name
 * also leaves a trace and gets an empty value back. Besides the record and the log line, a call
 * changes only the init request, whose time IsInitComplete later compares with the same clock.
 */
#include "engine/bridge/VemraSdkStandIn.h"

#include <set>

#include "engine/core/Log.h"
#include "engine/device/WallClock.h"

namespace eng {
namespace {
bool IsKnownMethod(const std::string& method) {
    static const std::set<std::string> methods = {
        "IsInitComplete",
        "InitSdkWhenGameIsReady",
        "VemraSdkReportLoadComplete",
        "VemraSdkReportEnterGame",
        "ReportUserWhenEnterGame",
        "ReportUserWhenUpgrade",
        "VemraSdkReportStartTutorial",
        "VemraSdkReportCompleteTutorial",
        "VemraSdkReportRetained",
        "LogEvent",
        "HasUserCenter",
        "ShowUserCenter",
        "VemraSdkReportRegisterComplete",
    };
    return methods.count(method) > 0;
}
}  // namespace

namespace {
constexpr size_t kLineRoom = 256;
}  // namespace

VemraSdkStandIn::VemraSdkStandIn() : clock_(WallClock::Seconds), calls_(kKeptCalls) {
    line_.reserve(kLineRoom);
}

JavaValue VemraSdkStandIn::CallStatic(const JavaCall& call) {
    calls_.Add(call);
    const bool known = IsKnownMethod(call.method);
    line_.assign(known ? "publisher sdk: " : "publisher sdk: no method ");
    call.AppendText(line_);
    if (known)
        Log::Info(line_);
    else
        Log::Warning(line_);
    // Only the first request stamps the time, so a repeated one does not restart the delay.
    if (call.method == "InitSdkWhenGameIsReady" && !initRequested_) {
        initRequested_ = true;
        initRequestedAt_ = clock_();
    }
    if (call.method == "IsInitComplete") return IsInitComplete();
    if (call.method == "HasUserCenter") return hasUserCenter_;
    return {};
}

bool VemraSdkStandIn::IsInitComplete() const {
    // With a delay of 2 and a request at 10, this turns true at 12.
    return initRequested_ && clock_() - initRequestedAt_ >= readyDelay_;
}

}  // namespace eng
