#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "bench/RaisePark.h"
#include "engine/core/Time.h"
#include "tools/playthrough/PlaythroughRun.h"

namespace {

namespace fs = std::filesystem;

playthrough::PlaythroughRun::Options Options(const fs::path& dataDir) {
    playthrough::PlaythroughRun::Options options;
    options.seed = 1;
    options.noAds = true;
    options.assetsDir = SNOWFIELD_SOURCE_ASSETS;
    options.dataDir = dataDir;
    return options;
}

// Every zone open and every device and building raised to its top level, with every tutorial passed: a park with
// nothing left to buy, saved in the run's data folder.
void FinishThePark(playthrough::PlaythroughRun& run) {
    run.Boot();
    run.PlayUntil(eng::Time::unscaledTime + 2);  // the saved state is read at the boot
    bench::RaisePark(1, 100);
}

// A park with nothing left to buy is complete, not stalled: the player looks into the upgrade window, finds no
// price on any tab, and the run reports when everything was bought instead of a wait that grows to the end.
TEST(Playthrough, AParkWithNothingLeftToBuyIsCompleteNotStalled) {
    const fs::path dataDir = fs::temp_directory_path() / ("snowfield_finished_" + std::to_string(::getpid()));
    fs::remove_all(dataDir);
    {
        playthrough::PlaythroughRun run(Options(dataDir));
        FinishThePark(run);
    }
    {
        playthrough::PlaythroughRun run(Options(dataDir));
        run.Boot();
        run.PlayUntil(600);
        EXPECT_EQ(run.player().purchases(), 0);
        EXPECT_EQ(run.timeline().ZonesOpen(), static_cast<int>(playthrough::PlayTimeline::kZones.size()));
        ASSERT_GE(run.timeline().CompleteAt(), 0) << "the player never found the park complete";
        EXPECT_LT(run.timeline().CompleteAt(), 300);
        EXPECT_LE(run.timeline().LongestWait(), run.timeline().CompleteAt() + 1)
            << "the time after the park was complete counted as a wait";
    }
    fs::remove_all(dataDir);
}

}  // namespace
