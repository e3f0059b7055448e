/*
 * Decides on each report after forgetting posts that are 60 s old or older. A refusal stores no
 * time, so repeats do not prolong the wait: a report posted at 0 s and refused at 59 s may pass at
 * 60 s.
 */
#include "game/services/ReportLimiter.h"

namespace game {

void ReportLimiter::Forget(double now) {
    while (!posts_.empty() && now - posts_.front() >= kWindowSeconds) posts_.pop_front();
    std::erase_if(lastPostByKey_, [now](const auto& entry) { return now - entry.second >= kSameReportSeconds; });
}

bool ReportLimiter::Allow(const std::string& key, double now) {
    Forget(now);
    if (lastPostByKey_.count(key) || posts_.size() >= kMaxPostsPerWindow) {
        ++suppressed_;
        return false;
    }
    lastPostByKey_[key] = now;
    posts_.push_back(now);
    return true;
}

int ReportLimiter::TakeSuppressed() {
    const int count = suppressed_;
    suppressed_ = 0;
    return count;
}

}  // namespace game
