#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "game/core/util/BigNumber.h"
#include "tools/playthrough/PlaythroughRun.h"
#include "tools/playthrough/ScreenReading.h"

namespace {

namespace fs = std::filesystem;

// The player reads prices and coins off the screen: every amount the game writes reads back as itself, to the
// two decimals the display keeps.
TEST(PlayerReading, AmountsReadBackAsTheGameWritesThem) {
    for (double value : {0.0, 7.0, 9999.0, 10000.0, 12500.0, 999999.0, 3.4e6, 2.5e9, 7.25e12, 4.1e15, 6.0e20}) {
        const std::string shown = game::BigNumber(value).GetShowString();
        EXPECT_NEAR(playthrough::screen::Amount(shown), value, std::max(1.0, value * 0.001)) << shown;
    }
    for (const char* notAnAmount : {"", "Max", "12.5q", "k"})
        EXPECT_TRUE(std::isinf(playthrough::screen::Amount(std::string(notAnAmount)))) << notAnAmount;
}

// A fresh game played by taps for five simulated minutes: through the start-up and whatever first-start
// tutorials it offers, the player buys things and opens the beginner slope.
TEST(Playthrough, AFreshParkOpensItsSecondZoneWithinFiveMinutesWithoutAds) {
    const fs::path dataDir = fs::temp_directory_path() / ("snowfield_playthrough_" + std::to_string(::getpid()));
    fs::remove_all(dataDir);
    {
        playthrough::PlaythroughRun::Options options;
        options.seed = 1;
        options.noAds = true;
        options.assetsDir = SNOWFIELD_SOURCE_ASSETS;
        options.dataDir = dataDir;
        playthrough::PlaythroughRun run(options);
        run.Boot();
        run.PlayUntil(300);
        const double slope = run.timeline().ZoneTime(10001);
        EXPECT_GE(slope, 0) << "the beginner slope did not open";
        EXPECT_LE(slope, 300);
        EXPECT_GE(run.player().purchases(), 1);
        EXPECT_GT(run.timeline().Earned(), 30);
        EXPECT_LT(run.timeline().CompleteAt(), 0) << "a new park has things left to buy";
        // The seed decides the run: its clock is on the run's fixed date, not the day it is played.
        EXPECT_NEAR(eng::Clock::UtcSeconds(), playthrough::PlaythroughRun::kStartUtc + eng::Time::unscaledTime, 1);
        EXPECT_EQ(eng::Clock::TimeZoneOffset(), 0);
    }
    fs::remove_all(dataDir);
}

}  // namespace
