#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "game/features/orders/orders/OrderSystemDataHandler.h"
#include "game/state/handlers/GamePlayDataHandler.h"
#include "tools/playthrough/PlaythroughRun.h"

namespace {

namespace fs = std::filesystem;

// A fresh game played by taps for its first three quarters of an hour without ads: once gathering opens the player gathers and
// collects materials, fills an order at the office with them, starts the money airplane from the guests' bubbles
// and taps it, and pinches the park out for stored coins drags cannot bring on screen. The game's own counters
// show each of them happened.
TEST(Playthrough, InTheFirstThreeQuartersOfAnHourThePlayerGathersFillsAnOrderFliesTheAirplaneAndPinches) {
    const fs::path dataDir = fs::temp_directory_path() / ("snowfield_playfeatures_" + std::to_string(::getpid()));
    fs::remove_all(dataDir);
    {
        playthrough::PlaythroughRun::Options options;
        options.seed = 1;
        options.noAds = true;
        options.assetsDir = SNOWFIELD_SOURCE_ASSETS;
        options.dataDir = dataDir;
        playthrough::PlaythroughRun run(options);
        run.Boot();
        // With this seed the first order is filled between the 30th and the 45th minute.
        run.PlayUntil(45 * 60);
        const playthrough::ScriptedPlayer& player = run.player();
        EXPECT_GE(player.gatherer().gatherings(), 1);
        EXPECT_GE(player.gatherer().collections(), 1);
        EXPECT_GE(player.orders().filled(), 1);
        EXPECT_EQ(game::OrderSystemDataHandler::Instance().GetOrderFinishedTimes(), player.orders().filled())
            << "every reward the player took is an order the game counts finished";
        EXPECT_GE(game::GamePlayDataHandler::Instance().Storage().AirplaneTotalSuccStartTimes, 1);
        EXPECT_GE(player.airplanes().flyersTapped(), 1);
        EXPECT_GE(run.hands().pinches(), 2) << "a pinch out and its pinch back";
    }
    fs::remove_all(dataDir);
}

}  // namespace
