#pragma once
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

namespace eng {

// One background thread that runs actions after delays, in order of due time (ties in order of scheduling).
// Delays are real time, or, once FollowClock is called, seconds of a clock its owner advances (simulated time,
// so a headless run at full speed sees the same delays as a player). Destruction drops what has not run yet and
// joins the thread.
class TimedWorker {
public:
    TimedWorker();
    ~TimedWorker();
    TimedWorker(const TimedWorker&) = delete;
    TimedWorker& operator=(const TimedWorker&) = delete;

    void Schedule(double delaySeconds, std::function<void()> action);

    // From now on due times are measured on the followed clock, which starts at `now`; what is already waiting
    // keeps its remaining delay.
    void FollowClock(double now);
    // Moves the followed clock forward to `now` and returns once every action due by then has run on the worker
    // thread (including the ones they schedule that are due by then).
    void AdvanceClock(double now);
    // Seconds on the clock delays are measured on.
    double Now() const;

private:
    using Clock = std::chrono::steady_clock;
    void Run();
    double NowLocked() const;
    bool NothingDueLocked() const;
    static double RealNow();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::multimap<double, std::function<void()>> due_;
    bool followsClock_ = false;
    double clockNow_ = 0;
    bool running_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace eng
