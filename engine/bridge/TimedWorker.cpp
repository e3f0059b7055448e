#include "engine/bridge/TimedWorker.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"

namespace eng {

TimedWorker::TimedWorker() : thread_([this] { Run(); }) {}

TimedWorker::~TimedWorker() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void TimedWorker::Schedule(double delaySeconds, std::function<void()> action) {
    auto due = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                  std::chrono::duration<double>(delaySeconds > 0 ? delaySeconds : 0));
    {
        std::lock_guard<std::mutex> lock(mutex_);
        due_.emplace(due, std::move(action));
    }
    wake_.notify_all();
}

void TimedWorker::Run() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (!stopping_) {
        if (due_.empty()) {
            wake_.wait(lock);
            continue;
        }
        auto first = due_.begin();
        if (first->first > Clock::now()) {
            wake_.wait_until(lock, first->first);
            continue;
        }
        std::function<void()> action = std::move(first->second);
        due_.erase(first);
        lock.unlock();
        try {
            action();
        } catch (const std::exception& e) {
            Log::Exception(std::string("worker action: ") + e.what());
        } catch (...) {
            Log::Exception("worker action: unknown exception");
        }
        lock.lock();
    }
}

}  // namespace eng
