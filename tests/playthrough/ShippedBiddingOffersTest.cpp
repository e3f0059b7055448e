#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/config/BiddingConfigMgr.h"
#include "game/core/config/ConfigTextSource.h"
#include "game/core/config/MainConfigMgr.h"

namespace {

double PerHour(const game::BiddingConfig& offer) {
    return offer.rewards.empty() || offer.duration <= 0 ? 0 : offer.rewards.front().num.GetDoubleValue() / offer.duration;
}

// The merchant lays out three offers of three shops and three durations, in the order drawn, and recommends the
// one paying most an hour (the first of equals). With the shipped offers the recommendation must be worth reading:
// across every layout the draw can give, it falls on the first card far less often than always.
TEST(ShippedBiddingOffers, TheRecommendedOfferIsOftenNotTheFirstCard) {
    game::ConfigTextSource::SetFolder(std::string(SNOWFIELD_SOURCE_ASSETS) + "/Config");
    game::MainConfigMgr::Init();
    const std::vector<const game::BiddingConfig*> offers = game::BiddingConfigMgr::Instance().GetAllBiddingConfigs();
    ASSERT_GE(offers.size(), 3u);
    int layouts = 0, firstRecommended = 0;
    for (const auto* a : offers)
        for (const auto* b : offers)
            for (const auto* c : offers) {
                const std::vector<const game::BiddingConfig*> cards{a, b, c};
                bool drawable = true;
                for (size_t i = 0; i < 3; ++i)
                    for (size_t j = i + 1; j < 3; ++j)
                        drawable = drawable && cards[i]->name != cards[j]->name && cards[i]->duration != cards[j]->duration;
                if (!drawable) continue;
                size_t best = 0;
                for (size_t i = 1; i < 3; ++i)
                    if (PerHour(*cards[i]) > PerHour(*cards[best])) best = i;
                ++layouts;
                if (best == 0) ++firstRecommended;
            }
    ASSERT_GT(layouts, 0);
    EXPECT_LT(firstRecommended, layouts / 2) << firstRecommended << " of " << layouts << " layouts recommend the first card";
}

}  // namespace
