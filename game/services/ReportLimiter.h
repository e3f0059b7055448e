#pragma once
#include <deque>
#include <map>
#include <string>

namespace game {

// Keeps exception reports from flooding the back end: the same report at most once per 60 s, at most 10 posts
// in any 60 s. Times are seconds on one clock of the caller's.
class ReportLimiter {
public:
    static constexpr double kSameReportSeconds = 60;
    static constexpr double kWindowSeconds = 60;
    static constexpr size_t kMaxPostsPerWindow = 10;

    // True when a report with this key may be posted now (and counts it as posted); false counts it suppressed.
    bool Allow(const std::string& key, double now);
    // The reports suppressed since the last call.
    int TakeSuppressed();

private:
    void Forget(double now);

    std::map<std::string, double> lastPostByKey_;
    std::deque<double> posts_;
    int suppressed_ = 0;
};

}  // namespace game
