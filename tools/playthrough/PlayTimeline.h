#pragma once
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "game/core/util/parkObjIdEnum.h"
#include "game/park/zones/MainZoneMgr.h"
#include "game/state/handlers/EvaluationSystemDataHandler.h"
#include "game/state/handlers/ItemDataHandler.h"
#include "game/state/handlers/ZoneDataHandler.h"

namespace playthrough {

// What a run measured, kept apart from the player: the simulated time of each zone opening and each rating level,
// the coins earned and the guests in the park every ten minutes, and the longest wait between two purchases.
// It reads the saved state and the park only to report them; it never changes anything.
class PlayTimeline {
public:
    static constexpr double kSamplePeriod = 600;
    static inline const std::vector<int> kZones{10000, 10001, 10003, 10005, 10002, 10004, 10007, 10006};

    struct Event {
        double time;
        std::string what;
    };
    struct Sample {
        double time;
        double coins;
        double experience;
        double coinsPerMinute;
        int guests;
        int rating;
        int zones;
        int purchases;
    };

    // Once a frame: coins earned since the last frame (a rise of the balance) and, once a second, the rest. A wait
    // counts while something is left to buy; once every zone is open and the player finds nothing left, the park
    // is complete and the time after it is no stall.
    void Frame(int purchases, double lastPurchase, bool nothingLeft) {
        const double now = eng::Time::unscaledTime;
        const double coins = game::ItemDataHandler::Instance().GetOwnCoin().GetDoubleValue();
        if (started_ && coins > coins_) earned_ += coins - coins_;
        coins_ = coins;
        started_ = true;
        if (now < nextCheck_) return;
        nextCheck_ = now + 1;
        purchases_ = purchases;
        CheckZones(now);
        CheckComplete(now, nothingLeft);
        if (completeAt_ < 0) longestWait_ = std::max(longestWait_, now - lastPurchase);
        CheckRating(now);
        if (now >= nextSample_) TakeSample(now);
    }

    int ZonesOpen() const { return static_cast<int>(zoneTimes_.size()); }
    double ZoneTime(int zone) const {
        for (auto& [id, t] : zoneTimes_)
            if (id == zone) return t;
        return -1;
    }
    double LastZoneTime() const { return zoneTimes_.empty() ? -1 : zoneTimes_.back().second; }
    int Rating() const { return rating_; }
    double LongestWait() const { return longestWait_; }
    double CompleteAt() const { return completeAt_; }
    double Earned() const { return earned_; }
    const std::vector<Event>& Events() const { return events_; }
    const std::vector<Sample>& Samples() const { return samples_; }

    static std::string Clock(double seconds) {
        const long s = static_cast<long>(seconds);
        char text[32];
        std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", s / 3600, s / 60 % 60, s % 60);
        return text;
    }

    void Print(std::FILE* out) const {
        size_t e = 0;
        for (const Sample& s : samples_) {
            for (; e < events_.size() && events_[e].time <= s.time; ++e)
                std::fprintf(out, "%s  %s\n", Clock(events_[e].time).c_str(), events_[e].what.c_str());
            std::fprintf(out,
                         "%s  coins %.0f, experience %.0f, %.1f coins/min, %d guests in the park, rating %d, %d zones, %d "
                         "purchases\n",
                         Clock(s.time).c_str(), s.coins, s.experience, s.coinsPerMinute, s.guests, s.rating, s.zones,
                         s.purchases);
        }
        for (; e < events_.size(); ++e)
            std::fprintf(out, "%s  %s\n", Clock(events_[e].time).c_str(), events_[e].what.c_str());
    }

    bool WriteCsv(const std::string& path) const {
        std::FILE* f = std::fopen(path.c_str(), "w");
        if (!f) return false;
        std::fprintf(f, "seconds,event,coins,experience,coins_per_minute,guests,rating,zones,purchases\n");
        for (const Event& ev : events_) std::fprintf(f, "%.0f,%s,,,,,,,\n", ev.time, ev.what.c_str());
        for (const Sample& s : samples_)
            std::fprintf(f, "%.0f,sample,%.0f,%.0f,%.2f,%d,%d,%d,%d\n", s.time, s.coins, s.experience, s.coinsPerMinute,
                         s.guests, s.rating, s.zones, s.purchases);
        return std::fclose(f) == 0;
    }

private:
    void CheckZones(double now) {
        auto& zones = game::ZoneDataHandler::Instance();
        for (int zone : kZones) {
            if (ZoneTime(zone) >= 0 || !zones.IsZoneUnlock(static_cast<game::parkObjIdEnum>(zone))) continue;
            zoneTimes_.emplace_back(zone, now);
            events_.push_back({now, "zone " + std::to_string(zone) + " open"});
        }
    }

    void CheckComplete(double now, bool nothingLeft) {
        if (!nothingLeft || ZonesOpen() != static_cast<int>(kZones.size())) {
            // Bought something after all: the wait since the last purchase counts again, and the park's
            // completion is told when it comes.
            const auto told = std::find_if(events_.begin(), events_.end(),
                                           [&](const Event& e) { return e.time == completeAt_ && e.what == kComplete; });
            if (told != events_.end()) events_.erase(told);
            completeAt_ = -1;
            return;
        }
        if (completeAt_ >= 0) return;
        completeAt_ = now;
        events_.push_back({now, kComplete});
    }
    static constexpr const char* kComplete = "everything bought";

    void CheckRating(double now) {
        auto& rating = game::EvaluationSystemDataHandler::Intstance();
        if (!rating.gamePlayStorageModel) return;
        const int level = rating.GetEvaluationSystemLevel();
        if (level == rating_) return;
        rating_ = level;
        events_.push_back({now, "park rating " + std::to_string(level)});
    }

    void TakeSample(double now) {
        nextSample_ = now + kSamplePeriod;
        const double minutes = std::max(1e-9, (now - lastSampleAt_) / 60);
        const game::MainZoneMgr* park = game::MainZoneMgr::instance;
        const double experience = game::ItemDataHandler::Instance().GetExpNum().GetDoubleValue();
        samples_.push_back({now, coins_, experience, (earned_ - earnedAtSample_) / minutes,
                            park ? park->GetNumInPark() : 0, rating_, ZonesOpen(), purchases_});
        earnedAtSample_ = earned_;
        lastSampleAt_ = now;
    }

    bool started_ = false;
    double coins_ = 0;
    double earned_ = 0;
    double earnedAtSample_ = 0;
    double lastSampleAt_ = 0;
    double nextCheck_ = 0;
    double nextSample_ = kSamplePeriod;
    double longestWait_ = 0;
    double completeAt_ = -1;
    int purchases_ = 0;
    int rating_ = -1;
    std::vector<std::pair<int, double>> zoneTimes_;
    std::vector<Event> events_;
    std::vector<Sample> samples_;
};

}  // namespace playthrough
