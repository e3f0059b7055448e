#include <vector>

#include "engine/core/Time.h"
#include "game/core/events/EventMgr.h"
#include "game/features/events/HotSellMgr.h"
#include "game/guests/Guest.h"
#include "game/guests/GuestGenMgr.h"
#include "game/startup/GameScene.h"
#include "game/state/handlers/DeviceDataHandler.h"
#include "game/state/rules/OfflineProfitDataHandler.h"
#include "tests/core/startup/BootFixture.h"

namespace {

// The spawner in the shipped park on a save just past the first-start tutorials (the mascot at level 1, 8 guests a minute), in 1/45 s frames.
class GuestSpawnTest : public startup_test::BootTest {
protected:
    void SetUp() override {
        BootTest::SetUp();
        SaveNewcomerTutorialsPassed();
        Boot();
        ASSERT_TRUE(RunUntil([] { return game::GameScene::instance && game::GuestGenMgr::instance; }, 10));
        gen = game::GuestGenMgr::instance;
        ASSERT_TRUE(RunUntil([&] { return !gen->_prefabList.empty(); }, 5));
        game::EventMgr::Instance().guestGen.AddListener(
            eng::Delegate<game::Guest*>::Static("spawn", [this](game::Guest* g) {
                frames.push_back(eng::Time::frameCount);
                flags.push_back(g->guestData.isFlag);
            }));
        // A save past the tutorials is no first login: the park opens with a burst of guests. Let it pass.
        const size_t burst = static_cast<size_t>(game::OfflineProfitDataHandler::Instance().GetInitGuestNumber());
        ASSERT_TRUE(RunUntil([&] { return frames.size() >= burst; }, 30));
        RunFrames(60);
        frames.clear();
        flags.clear();
    }
    void TearDown() override {
        game::HotSellMgr::Instance().isInHotSell = false;
        BootTest::TearDown();
    }
    // The gap between the last two spawns after `count` more have come.
    int NextGap(int count = 2) {
        const size_t want = frames.size() + static_cast<size_t>(count);
        RunUntil([&] { return frames.size() >= want; }, 60);
        return frames.size() >= 2 ? frames.back() - frames[frames.size() - 2] : -1;
    }
    void HotSell(bool on) {
        game::HotSellMgr::Instance().isInHotSell = on;
        game::EventMgr::Instance().hotSellStateChange.Invoke(on);
    }

    game::GuestGenMgr* gen = nullptr;
    std::vector<int> frames;
    std::vector<bool> flags;
};

TEST_F(GuestSpawnTest, TheSpawnPeriodFollowsTheMascotAndTheHotSell) {
    EXPECT_EQ(NextGap(), 338);
    HotSell(true);
    EXPECT_EQ(NextGap(), 113);
    // A mascot upgrade during the hot sell keeps the hot sell's pace: level 2 spawns 10 a minute.
    ASSERT_TRUE(game::DeviceDataHandler::Instance().TryUpgrade(game::parkObjIdEnum::Mascot, true).result);
    EXPECT_EQ(NextGap(), 90);
    HotSell(false);
    EXPECT_EQ(NextGap(), 271);
}

TEST_F(GuestSpawnTest, SpawningSwitchedOffLosesTheFiringsAndPublicityComesInABurst) {
    gen->_canGenGuest = false;
    RunFrames(338 * 2);
    EXPECT_TRUE(frames.empty());
    const int start = eng::Time::frameCount;
    gen->GenGuestByPublicity(3);
    RunFrames(60);
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[0] - start, 0);
    EXPECT_EQ(frames[1] - frames[0], 27);
    EXPECT_EQ(frames[2] - frames[0], 54);
    EXPECT_EQ(flags, (std::vector<bool>{true, false, false}));
    gen->GenGuestByPublicity(0);
    gen->GenerateGuestByHotSell(0);
    gen->GenerateGuestsByFunctionCard(0);
    RunFrames(60);
    EXPECT_EQ(frames.size(), 3u);
}

}  // namespace
