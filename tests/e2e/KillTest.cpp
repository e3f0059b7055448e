// The game in a child process, killed with SIGKILL at random moments (while it boots and writes its start-up
// saves, and while it plays and saves every few frames) and started again on the same save, round after round: every
// restart loads, no file is ever set aside as damaged, and the coins a restart loads are those of the last save
// that completed before the kill.
//
// 50 rounds; `test_e2e --gtest_filter='KillTest.*' --rounds=500` runs more.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <random>
#include <string>

#include "game/core/storage/JsonUtil.h"
#include "engine/data/Files.h"
#include "game/startup/GameScene.h"
#include "game/state/handlers/ItemDataHandler.h"
#include "game/state/handlers/MainDataHandler.h"
#include "game/state/records/EveryDayStorageModel.h"
#include "game/state/records/GamePlayStorageModel.h"
#include "game/state/records/ItemStorageModel.h"
#include "game/state/records/RetainedStorageModel.h"
#include "game/state/records/TutorialStorageModel.h"
#include "game/state/records/UserStorageModel.h"
#include "tests/core/startup/BootFixture.h"
#include "tests/e2e/RandomPlayer.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

int Rounds() {
    for (const std::string& arg : ::testing::internal::GetArgvs())
        if (arg.rfind("--rounds=", 0) == 0) return std::max(1, std::stoi(arg.substr(9)));
    return 50;
}

class KillTest : public startup_test::BootTest {
protected:
    struct Round {
        std::optional<double> loadedCoins;
        double secondsToLoad = 0;
    };

    void SetUp() override {
        BootTest::SetUp();
        fs::create_directories(dataDir_);
        fs::copy(fs::path(SNOWFIELD_FIXTURES) / "mainpage" / "returning" / "Storage", dataDir_ / "Storage",
                 fs::copy_options::recursive);
    }

    fs::path Saves() const { return dataDir_ / "Storage" / "svr"; }

    // The child: the game on the save folder, which says what coins it loaded once the park is up and then plays:
    // random taps, and a coin earned and saved every third frame as a settled payment followed by a saved change
    // would, so that kills often land in the middle of a save.
    [[noreturn]] void PlayInChild(int report, uint32_t seed) {
        Boot();
        e2e::RandomPlayer player(seed, 6);
        player.avoid = {"GameDataResetConfirmWindow"};
        bool reported = false;
        for (int frame = 0;; ++frame) {
            if (!reported && game::GameScene::instance) {
                const double coins = game::ItemDataHandler::Instance().GetOwnCoin().GetDoubleValue();
                dprintf(report, "%.17g\n", coins);
                reported = true;
            }
            if (reported) {
                player.Step();
                if (frame % 3 == 0) {
                    game::ItemDataHandler::Instance().GainItem(game::BigNumItemData::COIN, game::BigNumber(1));
                    game::MainDataHandler::SaveLocalData();
                }
            }
            RunFrames(1);
        }
    }

    // Starts the child and kills it `killAt` seconds after its start, or after it has loaded when `afterLoad`.
    Round RunAndKill(double killAt, bool afterLoad, uint32_t seed) {
        int fds[2];
        EXPECT_EQ(::pipe(fds), 0);
        const Clock::time_point start = Clock::now();
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(fds[0]);
            PlayInChild(fds[1], seed);
        }
        ::close(fds[1]);
        Round round;
        std::string line;
        Clock::time_point deadline = start + std::chrono::duration_cast<Clock::duration>(
                                                 std::chrono::duration<double>(afterLoad ? 120.0 : killAt));
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0) break;
            pollfd wait{fds[0], POLLIN, 0};
            if (::poll(&wait, 1, static_cast<int>(left)) <= 0) continue;
            char buffer[64];
            const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
            if (n <= 0) break;  // the child is gone
            line.append(buffer, static_cast<size_t>(n));
            if (!round.loadedCoins && line.find('\n') != std::string::npos) {
                round.loadedCoins = std::stod(line);
                round.secondsToLoad = std::chrono::duration<double>(Clock::now() - start).count();
                if (afterLoad)
                    deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                  std::chrono::duration<double>(killAt));
            }
        }
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(fds[0]);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the game ended by itself, status " << status;
        return round;
    }

    template <class Model>
    void ExpectWhole(const std::string& file) {
        const fs::path path = Saves() / file;
        if (!fs::exists(path)) return;
        auto text = eng::Files::ReadText(path);
        EXPECT_TRUE(text && game::JsonUtil::ToObject<Model>(*text)) << file << " is not whole";
    }

    // Every save file there is loads, and none was set aside.
    void ExpectSavesWhole() {
        for (const auto& entry : fs::directory_iterator(Saves()))
            EXPECT_NE(entry.path().extension(), ".corrupt") << entry.path() << " was set aside";
        ExpectWhole<game::UserStorageModel>("user_data.json");
        ExpectWhole<game::ItemStorageModel>("item_data.json");
        ExpectWhole<game::GamePlayStorageModel>("game_play_data.json");
        ExpectWhole<game::TutorialStorageModel>("tutorial_data.json");
        ExpectWhole<game::EveryDayStorageModel>("every_day_storage_data.json");
        ExpectWhole<game::RetainedStorageModel>("retained_data.json");
    }

    // A temporary file written since `since` and left behind: the kill came while a save was being written.
    bool KilledWhileSaving(fs::file_time_type since) const {
        for (const auto& entry : fs::directory_iterator(Saves()))
            if (entry.path().extension() == ".tmp" && entry.last_write_time() >= since) return true;
        return false;
    }

    double SavedCoins() const {
        auto text = eng::Files::ReadText(Saves() / "item_data.json");
        auto items = text ? game::JsonUtil::ToObject<game::ItemStorageModel>(*text) : std::nullopt;
        if (items)
            for (const auto& item : items->ownItems)
                if (item.itemId == game::BigNumItemData::COIN) return item.num.GetDoubleValue();
        ADD_FAILURE() << "no coins saved";
        return -1;
    }
};

TEST_F(KillTest, EveryRestartAfterAKillLoadsTheLastCompletedSave) {
    const int rounds = Rounds();
    std::mt19937 random(41);
    double saved = SavedCoins();
    double bootSeconds = 0;
    int loads = 0, coinChanges = 0, duringSaves = 0;
    for (int r = 0; r < rounds && !HasFailure(); ++r) {
        // Even rounds die while playing, odd rounds at any moment of the start (its saves included).
        const bool whilePlaying = r % 2 == 0;
        const double killAt = whilePlaying ? std::uniform_real_distribution<double>(0, 1.0)(random)
                                           : std::uniform_real_distribution<double>(0, bootSeconds * 1.2)(random);
        const fs::file_time_type started = fs::file_time_type::clock::now();
        const Round round = RunAndKill(killAt, whilePlaying, static_cast<uint32_t>(random()));
        if (whilePlaying) {
            EXPECT_TRUE(round.loadedCoins) << "round " << r << ": the restart did not load";
        }
        if (round.loadedCoins) {
            ++loads;
            EXPECT_DOUBLE_EQ(*round.loadedCoins, saved) << "round " << r;
            if (whilePlaying) bootSeconds = round.secondsToLoad;
        }
        ExpectSavesWhole();
        if (KilledWhileSaving(started)) ++duringSaves;
        const double now = SavedCoins();
        if (now != saved) ++coinChanges;
        saved = now;
    }
    // The coins moved from save to save, and some kills came in the middle of one.
    EXPECT_GT(coinChanges, rounds / 4);
    EXPECT_GT(duringSaves, 0);
    std::printf("kill: %d rounds, %d restarts loaded, %d kills while a save was written, coins saved anew in %d, "
                "boot %.2f s\n", rounds, loads, duringSaves, coinChanges, bootSeconds);
}

}  // namespace
