/*
 * Runs delayed actions from a map sorted by due time. Run sleeps on wake_ until the first entry is
 * due, takes it out and calls it with the lock released. The other methods change the shared state
 * under mutex_ and signal wake_ so that Run looks again. AdvanceClock also waits on idle_, which
 * Run signals whenever nothing is due.
 */
#include "engine/bridge/TimedWorker.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Log.h"

namespace eng {

// thread_ is declared last, so the members Run uses are ready before it starts.
TimedWorker::TimedWorker() : thread_([this] { Run(); }) {}

TimedWorker::~TimedWorker() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    idle_.notify_all();
    // Waits for an action in progress, so the worker must not be destroyed from one of its own
    // actions.
    thread_.join();
}

double TimedWorker::RealNow() {
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

double TimedWorker::NowLocked() const { return followsClock_ ? clockNow_ : RealNow(); }

double TimedWorker::Now() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return NowLocked();
}

void TimedWorker::Schedule(double delaySeconds, std::function<void()> action) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // A negative delay counts as zero. The multimap puts equal due times after those already
        // there, which keeps ties in scheduling order.
        due_.emplace(NowLocked() + std::max(delaySeconds, 0.0), std::move(action));
    }
    wake_.notify_all();
}

void TimedWorker::FollowClock(double now) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        const double from = NowLocked();
        std::multimap<double, std::function<void()>> moved;
        // At 10, an action due at 12 moves to now + 2; an overdue one becomes due at once.
        for (auto& [due, action] : due_) moved.emplace(now + std::max(due - from, 0.0), std::move(action));
        due_ = std::move(moved);
        followsClock_ = true;
        clockNow_ = now;
    }
    wake_.notify_all();
}

void TimedWorker::AdvanceClock(double now) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (!followsClock_) return;
    // The followed clock does not go back; an earlier time leaves it where it is.
    clockNow_ = std::max(clockNow_, now);
    wake_.notify_all();
    // An action being run has already left due_, hence the check of running_. Calling this from an
    // action would wait on itself for ever.
    idle_.wait(lock, [this] { return stopping_ || (!running_ && NothingDueLocked()); });
}

bool TimedWorker::NothingDueLocked() const { return due_.empty() || due_.begin()->first > NowLocked(); }

void TimedWorker::Run() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (!stopping_) {
        if (NothingDueLocked()) {
            idle_.notify_all();
            if (due_.empty() || followsClock_) {
                // A followed clock moves only when told to, so a timed sleep would be no use.
                wake_.wait(lock);
            } else {
                const auto wait = std::chrono::duration<double>(due_.begin()->first - RealNow());
                wake_.wait_for(lock, wait);
            }
            continue;
        }
        auto first = due_.begin();
        // Taken out before the lock is released, because the action may itself schedule more and
        // change due_.
        std::function<void()> action = std::move(first->second);
        due_.erase(first);
        running_ = true;
        lock.unlock();
        try {
            action();
        } catch (const std::exception& e) {
            Log::Exception(std::string("worker action: ") + e.what());
        } catch (...) {
            Log::Exception("worker action: unknown exception");
        }
        action = nullptr;  // what it captured goes here, off the lock
        lock.lock();
        running_ = false;
    }
}

}  // namespace eng
