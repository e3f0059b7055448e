/*
 * Turns exception-level log lines and fatal terminations into posts to the error-report address.
 * OnLogLine copies a line on whichever thread logged it; DrainOnMainThread then takes the whole
 * batch, builds the texts through ErrReportText, asks the limiter and posts. Termination bypasses
 * that queue and posts directly, because it cannot count on another frame. The queue, the drop
 * count and the recent messages are guarded by one mutex, while the limiter and the suppressed
 * count have no lock and rely on the main thread. Init must be called on the main thread, since it
 * records its caller as that thread.
 */
#include "game/services/ApmAgentMgr.h"

#include <cxxabi.h>

#include <atomic>
#include <chrono>
#include <deque>
#include <exception>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/device/DeviceInfo.h"
#include "engine/net/HttpClient.h"
#include "game/core/config/UrlConfig.h"
#include "game/core/net/HttpMgr.h"
#include "game/core/net/HttpNoResponseData.h"
#include "game/core/time/TimeMgr.h"
#include "game/core/util/StrUtil.h"
#include "game/services/ErrReportText.h"
#include "game/services/ReportLimiter.h"
#include "game/state/handlers/UserDataHandler.h"

namespace game {
namespace {

struct Line {
    std::string text;
    std::string stack;
};

// What the listener shares with the main thread.
struct Shared {
    using Clock = std::chrono::steady_clock;
    std::mutex mutex;
    std::deque<Line> pending;
    // Lines held back before they reach the limiter, either repeats or overflow; the drain adds
    // them to the limiter's own count.
    int dropped = 0;
    // Messages copied lately, so a line repeated every frame costs one stack capture a second, not one a frame;
    // the repeats would be suppressed as the same report anyway and are counted as such.
    std::map<std::string, Clock::time_point> recent;
};

constexpr size_t kMaxRecentMessages = 256;
constexpr double kRepeatCaptureSeconds = 1;

// True when the message was copied less than a second ago (counted as dropped); else remembers it.
bool SeenLately(Shared& shared, const std::string& message) {
    // The caller must hold the shared mutex, since the map and the count are changed here. The
    // steady clock keeps the window right when the wall clock is set.
    const auto now = Shared::Clock::now();
    const auto window = std::chrono::duration<double>(kRepeatCaptureSeconds);
    auto it = shared.recent.find(message);
    if (it != shared.recent.end() && now - it->second < window) {
        // The remembered time is not renewed, so a line logged every frame is captured again once
        // a full second has passed since its last copy.
        ++shared.dropped;
        return true;
    }
    // Emptying the whole map bounds its memory; the price is that a forgotten message may be
    // captured again within its second.
    if (shared.recent.size() >= kMaxRecentMessages) shared.recent.clear();
    shared.recent[message] = now;
    return false;
}

struct State {
    std::atomic<bool> initialized{false};
    // True from scheduling until the drain starts, so a burst of lines queues one drain.
    std::atomic<bool> drainScheduled{false};
    int listenerToken = 0;
    std::terminate_handler previousTerminate = nullptr;
    std::thread::id mainThread;
    std::string deviceName;
    ReportLimiter limiter;
    int suppressedSinceLog = 0;
    std::optional<double> lastSuppressedLog;
    bool flushScheduled = false;
};

Shared& Pending() {
    static Shared shared;
    return shared;
}

State& S() {
    static State state;
    return state;
}

// Set on a thread while it builds or posts a report: what it logs then is not reported.
thread_local bool t_reporting = false;

// Restores the earlier flag instead of clearing it, so the end of a nested scope does not switch
// reporting back on while the outer one still runs.
class ReportingScope {
public:
    ReportingScope() : outer_(t_reporting) { t_reporting = true; }
    ~ReportingScope() { t_reporting = outer_; }
    ReportingScope(const ReportingScope&) = delete;
    ReportingScope& operator=(const ReportingScope&) = delete;

private:
    bool outer_;
};

eng::FormFields ReportForm(const std::string& errMsg) {
    return {{"userId", UserDataHandler::Instance().GetUserId()}, {"deviceMsg", S().deviceName}, {"errMsg", errMsg}};
}

// The stack of the current thread below the log call that reached the listener.
std::string CurrentStackBelowLog() {
    const std::string stack = eng::Exception::CaptureStack(2);
    size_t cut = 0;
    // Moves the cut past the last line that mentions the logger. Without a match the whole stack
    // is kept; if the match is on a final line with no line break, nothing is left and
    // StackOrCurrent answers "Empty".
    for (size_t at = stack.find("eng::Log::"); at != std::string::npos; at = stack.find("eng::Log::", at + 1)) {
        const size_t lineEnd = stack.find('\n', at);
        cut = lineEnd == std::string::npos ? stack.size() : lineEnd + 1;
    }
    return stack.substr(cut);
}

std::string StackOrCurrent(const std::string& stack) {
    if (!stack.empty()) return stack;
    std::string current = CurrentStackBelowLog();
    return current.empty() ? "Empty" : current;
}

void PostReport(const std::string& errMsg) {
    WebCallBack<HttpNoResponseData> callback;
    callback.sucess = [](const BaseResult<HttpNoResponseData>&) {
        // The reply can arrive after the scope that posted has ended, so each callback sets the
        // flag for itself.
        ReportingScope scope;
        eng::Log::Info("刷新数据成功");
    };
    callback.fail = [](int code, const std::string& msg) {
        ReportingScope scope;
        eng::Log::Warning(StrUtil::ReplacePlaceHolders("fail, code is {0}, msg is {1}", {std::to_string(code), msg}));
    };
    HttpMgr::Instance().Post(UrlConfig::AWS_REPORT_ERR(), ReportForm(errMsg), callback);
}

void HandleLine(const Line& line, double now) {
    const std::string name = ErrReportText::ReportName(line.text);
    const std::string errMsg = ErrReportText::ErrMsg(name, ErrReportText::CleanStack(line.stack));
    // The whole text is the limiter's key, so the same exception with a different stack counts as
    // a different report.
    if (S().limiter.Allow(errMsg, now)) PostReport(errMsg);
}

void DrainOnMainThread();

// The count held back is logged when its time comes, even if no further line arrives.
void FlushSuppressedLater(float seconds) {
    State& s = S();
    // One timer at a time is enough, since it logs whatever has built up by the time it fires.
    if (s.flushScheduled || !TimeMgr::instance) return;
    s.flushScheduled = true;
    TimeMgr::instance->DelayDoByTimerNoPause(
        seconds,
        [] {
            S().flushScheduled = false;
            DrainOnMainThread();
        },
        nullptr);
}

void LogSuppressed(int suppressedNow, double now) {
    State& s = S();
    s.suppressedSinceLog += suppressedNow;
    if (s.suppressedSinceLog == 0) return;
    // With the last log at 100 s and now at 103 s, the timer is set for 100 + 10 - 103 = 7 s and
    // the count keeps growing until then. The first count ever is logged at once, as no earlier
    // time is set.
    if (s.lastSuppressedLog && now - *s.lastSuppressedLog < ApmAgentMgr::kSuppressedLogSeconds) {
        FlushSuppressedLater(static_cast<float>(*s.lastSuppressedLog + ApmAgentMgr::kSuppressedLogSeconds - now));
        return;
    }
    eng::Log::Warning("exception reports suppressed: " + std::to_string(s.suppressedSinceLog));
    s.suppressedSinceLog = 0;
    s.lastSuppressedLog = now;
}

void DrainOnMainThread() {
    ReportingScope scope;
    // Cleared before the queue is taken: a line added after the swap then schedules a fresh drain
    // instead of relying on one that has already passed it by.
    S().drainScheduled.store(false);
    std::deque<Line> lines;
    int dropped = 0;
    {
        std::lock_guard<std::mutex> lock(Pending().mutex);
        // Swapping keeps the lock short, so logging threads do not wait while reports are built
        // and posted.
        lines.swap(Pending().pending);
        std::swap(dropped, Pending().dropped);
    }
    if (!S().initialized.load()) return;
    const double now = eng::Time::unscaledTime;
    for (const Line& line : lines) {
        // A line that fails is given up alone; the rest of the batch still goes out.
        try {
            HandleLine(line, now);
        } catch (...) {
            eng::Log::Error("exception report could not be built");
        }
    }
    LogSuppressed(S().limiter.TakeSuppressed() + dropped, now);
}

void ScheduleDrain() {
    if (!S().drainScheduled.exchange(true)) TimeMgr::HandleInMainThread(&DrainOnMainThread);
}

// Any thread: copies the line for the main thread, nothing more. A line seen lately or beyond the pending limit
// is only counted.
void OnLogLine(const std::string& text, const std::string& stack, eng::LogLevel level) {
    if (level != eng::LogLevel::Exception || t_reporting || !S().initialized.load()) return;
    ReportingScope scope;
    Line line{text.substr(0, ApmAgentMgr::kMaxMessageBytes), {}};
    bool keep = false;
    {
        // The lock is released before the stack is captured, so other threads can log meanwhile.
        // The message is already remembered by then, so the same text from another thread is
        // merely counted.
        std::lock_guard<std::mutex> lock(Pending().mutex);
        keep = !SeenLately(Pending(), line.text);
    }
    if (keep) {
        line.stack = StackOrCurrent(stack.substr(0, ApmAgentMgr::kMaxStackBytes));
        std::lock_guard<std::mutex> lock(Pending().mutex);
        if (Pending().pending.size() < ApmAgentMgr::kMaxPendingLines)
            Pending().pending.push_back(std::move(line));
        else
            ++Pending().dropped;
    }
    // Also runs for lines that were only counted, so their number reaches the suppressed log even
    // when nothing was queued.
    ScheduleDrain();
}

std::string CurrentExceptionName() {
    const std::type_info* type = abi::__cxa_current_exception_type();
    return type ? eng::Exception::Demangle(type->name()) : ErrReportText::kFallbackName;
}

std::string CurrentExceptionStack() {
    // Rethrowing gives access to the exception by type. An eng::Exception with a stack of its own
    // supplies that one; anything else falls through to the stack of the terminating thread.
    if (std::exception_ptr current = std::current_exception()) {
        try {
            std::rethrow_exception(current);
        } catch (const eng::Exception& e) {
            if (!e.stack().empty()) return e.stack();
        } catch (...) {
        }
    }
    return StackOrCurrent({});
}

// Posts straight through the client (any thread) and waits for the reply, at most the wait time.
void PostBeforeTerminating() {
    const std::string errMsg =
        ErrReportText::ErrMsg(CurrentExceptionName(), ErrReportText::CleanStack(CurrentExceptionStack()));
    // Shared with the callback because the reply may come after this function has stopped waiting
    // and returned.
    auto done = std::make_shared<std::atomic<bool>>(false);
    auto& http = eng::HttpClient::Instance();
    http.Post(UrlConfig::AWS_REPORT_ERR(), ReportForm(errMsg), [done](const eng::HttpResult&) { done->store(true); },
              ApmAgentMgr::kTerminatePostWaitSeconds);
    if (std::this_thread::get_id() == S().mainThread) {
        http.Shutdown(ApmAgentMgr::kTerminatePostWaitSeconds);
        return;
    }
    // Threads other than the main one check every 10 ms and leave on the reply or after 2 s,
    // whichever comes first.
    const auto until = std::chrono::steady_clock::now() +
                       std::chrono::duration<double>(ApmAgentMgr::kTerminatePostWaitSeconds);
    while (!done->load() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

void OnTerminate() {
    // The first entry alone posts; a second thread or a failure that terminates again goes
    // straight to the previous handler.
    static std::atomic<bool> entered{false};
    if (!entered.exchange(true) && S().initialized.load()) {
        t_reporting = true;  // a failure in here is not reported
        try {
            PostBeforeTerminating();
        } catch (...) {
        }
    }
    // A terminate handler must not return, so abort ends the program if there is no previous
    // handler or it comes back.
    if (std::terminate_handler previous = S().previousTerminate) previous();
    std::abort();
}

void Reset() {
    State& s = S();
    s.drainScheduled.store(false);
    // The exchange makes a second reset harmless: the listener and the previous handler are put
    // back only if Init had installed its own.
    if (!s.initialized.exchange(false)) return;
    eng::Log::RemoveListener(s.listenerToken);
    std::set_terminate(s.previousTerminate);
    s.previousTerminate = nullptr;
    s.limiter = ReportLimiter();
    s.suppressedSinceLog = 0;
    s.lastSuppressedLog.reset();
    s.flushScheduled = false;
    std::lock_guard<std::mutex> lock(Pending().mutex);
    Pending().pending.clear();
    Pending().dropped = 0;
    Pending().recent.clear();
}

}  // namespace

void ApmAgentMgr::Init() {
    State& s = S();
    if (s.initialized.load()) return;
    static bool resetRegistered = false;
    // Reset allows Init to run again, so this flag lives outside State's reset fields and keeps
    // Reset from being registered twice.
    if (!resetRegistered) {
        resetRegistered = true;
        eng::Registry::Add(&Reset);
    }
    try {
        s.mainThread = std::this_thread::get_id();
        s.deviceName = eng::DeviceInfo::Name();
        s.listenerToken = eng::Log::AddListener(&OnLogLine);
        s.previousTerminate = std::set_terminate(&OnTerminate);
        // Set last: until then OnLogLine ignores lines and OnTerminate goes straight to the
        // previous handler.
        s.initialized.store(true);
    } catch (...) {
        eng::Log::Error("exception reporters could not be installed");
    }
}

bool ApmAgentMgr::IsInitialized() { return S().initialized.load(); }

}  // namespace game
