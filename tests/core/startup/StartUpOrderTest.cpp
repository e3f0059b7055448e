/*
 * Boots the game and compares the order of its start-up steps with fixed lists. BootTest supplies
 * the trace, and FakeSdk writes into the same vector, so game steps and SDK calls stand in one
 * sequence. The expected order is put together from three shared lists plus the parts that differ
 * between a first run and a returning player. FakeSdk also keeps the time and scene of its calls,
 * which lets the tests check the ready polling and the scene change that the trace alone does not
 * show.
 */
#include <algorithm>
#include <memory>

#include "engine/bridge/JavaBridge.h"
#include "engine/core/GameObject.h"
#include "game/startup/GameScene.h"
#include "game/startup/MainMgr.h"
#include "game/services/AndroidNativeBridge.h"
#include "game/services/SdkMgr.h"
#include "game/state/handlers/UserDataHandler.h"
#include "tests/core/startup/BootFixture.h"

namespace {

using startup_test::BootTest;

// The publisher SDK as the test sees it: every call goes into the shared trace as "sdk " + method, with the
// scaled time and the active scene kept beside it; it reports ready 2 s after it was asked to initialise.
class FakeSdk : public eng::JavaStandIn {
public:
    // A snapshot taken during the call: by the time a test looks, the clock and the active scene
    // have moved on.
    struct Seen {
        eng::JavaCall call;
        double time;
        std::string scene;
    };
    // Holds a reference, so the trace has to outlive this object.
    explicit FakeSdk(std::vector<std::string>& trace) : trace_(trace) {}

    eng::JavaValue CallStatic(const eng::JavaCall& call) override {
        seen.push_back({call, eng::Time::time, eng::SceneManager::GetActiveScene().name()});
        // Polls return before the trace is written, which keeps their number out of the exact
        // comparison. The initAt_ >= 0 test matters because of the -1 start value: without it,
        // time 1 would give 1 - (-1) = 2 and count as ready with no request made. A request at
        // time 3 is answered with true from time 5 on.
        if (call.method == "IsInitComplete") return initAt_ >= 0 && eng::Time::time - initAt_ >= kReadyAfter;
        trace_.push_back("sdk " + call.method);
        if (call.method == "InitSdkWhenGameIsReady") initAt_ = eng::Time::time;
        return {};
    }

    std::vector<double> PollTimes() const {
        std::vector<double> times;
        for (const auto& s : seen)
            if (s.call.method == "IsInitComplete") times.push_back(s.time);
        return times;
    }
    // Points into seen, so the result is good until the next SDK call adds an entry; take it after
    // the last frame has run. Null means the method was never called.
    const Seen* First(const std::string& method) const {
        for (const auto& s : seen)
            if (s.call.method == method) return &s;
        return nullptr;
    }

    static constexpr double kReadyAfter = 2.0;
    std::vector<Seen> seen;
    // Negative until InitSdkWhenGameIsReady arrives.
    double initAt_ = -1;

private:
    std::vector<std::string>& trace_;
};

class StartUpOrderTest : public BootTest {
protected:
    void SetUp() override {
        BootTest::SetUp();
        InstallFakeSdk();
    }

    // Again after a registry reset, which brings back the default stand-in.
    void InstallFakeSdk() {
        sdk_ = std::make_shared<FakeSdk>(trace);
        eng::JavaBridge::Instance().Register(game::AndroidNativeBridge::kSdkClassName, sdk_);
    }

    // Boots and runs until the game has told the SDK it was entered.
    void BootToEnterGame(const std::string& firstScene = "Init") {
        // The run is split because AudioMgr does not exist right after Boot, and its player has to
        // be in place before the background music is checked. The ASSERT_TRUE leaves this helper
        // alone on failure, so the calling test carries on.
        Boot(firstScene);
        RunUntil([] { return game::AudioMgr::Instance() != nullptr; }, 1);
        GiveAudioMgrAPlayer();
        ASSERT_TRUE(RunUntil([this] { return sdk_->First("VemraSdkReportEnterGame") != nullptr; }, 10));
    }

    std::shared_ptr<FakeSdk> sdk_;
};

// Common to both kinds of player: it opens the full expected trace of a first run and is compared
// with the first entries of a returning player's trace.
const std::vector<std::string> kBootSteps = {
    "GameAssetsMgr.LoadGameSceneAsset", "Time.timeScale = 1", "SdkMgr.PreInit", "HttpUtil.Init",
    "MainConfigMgr.Init", "MainDataHandler.Init", "LocalizationMgr.Init", "AudioMgr.Init", "SdkMgr.CommonInit",
    "ApmAgentMgr.Init",
};

// An SdkMgr step followed by its "sdk" line shows that the call was passed on at once. The polling
// lies between GameInitCompleteAndWaitingNativeSdkInitComplete and LogPlotEvent(0) and leaves no
// line here.
const std::vector<std::string> kEnterSteps = {
    "PreloadGameScene",
    "SdkMgr.InitSdkWhenGameIsReady",
    "sdk InitSdkWhenGameIsReady",
    "SdkMgr.GameInitCompleteAndWaitingNativeSdkInitComplete",
    "AnalysisMgr.LogPlotEvent(0)",
    "sdk LogEvent",
    "SdkMgr.ReportUserDataWhenEnterGame",
    "sdk ReportUserWhenEnterGame",
    "allowSceneActivation",
    "SdkMgr.VemraSdkReportLoadComplete",
    "sdk VemraSdkReportLoadComplete",
};

// Order counts here as well. The last entry is also where the tail for a returning player begins.
const std::vector<std::string> kManagerInits = {
    "GamePropertyMgr.Init", "GuestBehaviourMgr.Init", "GuestGenMgr.Init", "MainZoneMgr.Init", "GameUI.Init",
    "SortingOrderMgr.Init", "InputHandlerMgr.Init", "SkiLowZoneMgr.Init", "SkiHighZoneMgr.Init",
    "SnowSculptureZoneMgr.Init", "PlaySnowZoneMgr.Init", "DeviceMascot.Init", "VendingMachineMgr.Init",
    "DeviceMailBox.Init", "MainPageOccupyMgr.Init", "GuestGiveTipsUnlockMgr.Init", "BuildingQuickUpgradeMgr.Init",
    "CameraFocusMgr.Init", "TopBar.Init", "GuestBadBehaviourMgr.Init", "TutorialMgr.Init", "AirplaneBubbleMgr.Init",
    "PublicityBubbleMgr.Init", "QuickUpgradeBtn.Init", "RedPointMgr.Init", "GetPraiseByAdMgr.Init",
    "ResidentAdMgr.Init", "MaterialGatherMgr.Init", "OrderSystemMgr.Init", "RightBottomButtonMgr.Init",
    "SchoolGuestMgr.Init", "HotSellMgr.Init", "TreasureHuntMgr.Init", "GuestGridOptimize.Init",
    "PraiseAndProfitStateMgr.Init", "EvaluationSystemMgr.Init", "PathFindingStorageMgr.Init",
};

// Appends copies of the lists in the order given; an empty list adds nothing.
std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

TEST_F(StartUpOrderTest, AFirstRunBootsInOrderPreloadsTheStoryAndWaitsForTheSdkBeforeTheSceneActivates) {
    BootToEnterGame();

    const std::vector<std::string> expected = Join({
        kBootSteps,
        {"GameAssetsMgr.PreLoadPlot"},
        kEnterSteps,
        kManagerInits,
        {"AudioMgr.PlayBgm(Plot)", "GuestBubbleMgr.Init", "StartActionQueue",
         "action queue: intro story and first tutorial", "sdk LogEvent" /* the story's "Plot_1" */,
         // The first tutorial starts and holds the queue: the pending tutorial and the offline profit wait.
         "sdk VemraSdkReportStartTutorial", "SdkMgr.VemraSdkReportEnterGame", "sdk VemraSdkReportEnterGame"},
    });
    // Compares the whole trace, so an extra, missing or moved step fails the test.
    EXPECT_EQ(trace, expected);
    EXPECT_EQ(ActiveScene(), "Game");

    // The wait: polls more than 0.5 s of scaled time apart until the first ready answer, which comes 2 s after
    // the request; then none. The frame of the request counts towards the first period.
    const std::vector<double> polls = sdk_->PollTimes();
    // Also guards the indexing below, which reads the last two elements.
    ASSERT_GE(polls.size(), 4u);
    // One step is added because the frame of the request already counts. With a step of 1/45 s,
    // for example, the first poll could come 22 frames after the request: 0.489 + 0.022 = 0.511,
    // which is above 0.5.
    EXPECT_GT(polls.front() - sdk_->initAt_ + eng::Engine::kHeadlessStep, 0.5);
    for (size_t i = 1; i < polls.size(); ++i) EXPECT_GT(polls[i] - polls[i - 1], 0.5);
    EXPECT_GE(polls.back() - sdk_->initAt_, FakeSdk::kReadyAfter);
    // The poll before the last one fell inside the 2 s, so exactly one poll saw the ready state.
    EXPECT_LT(polls[polls.size() - 2] - sdk_->initAt_, FakeSdk::kReadyAfter);
    EXPECT_FALSE(game::SdkMgr::Instance().IsWaitingForSdk());
    RunFrames(90);
    // 90 more frames without a new poll confirm that the waiting has ended.
    EXPECT_EQ(sdk_->PollTimes().size(), polls.size());

    // The story event and the user report come with the ready answer, while scene "Init" is still shown; the
    // load-complete report only after scene "Game" has activated.
    const FakeSdk::Seen* plot = sdk_->First("LogEvent");
    const FakeSdk::Seen* user = sdk_->First("ReportUserWhenEnterGame");
    const FakeSdk::Seen* loaded = sdk_->First("VemraSdkReportLoadComplete");
    // The pointers are dereferenced below, so a missing call has to stop the test here.
    ASSERT_TRUE(plot && user && loaded);
    // The story sends a LogEvent of its own later; First returns the earliest one, which belongs
    // to LogPlotEvent(0).
    EXPECT_EQ(plot->call.args, (std::vector<eng::JavaValue>{"Plot_0"}));
    // Exact equality of doubles holds because both values were read from the same clock in the
    // same frame.
    EXPECT_EQ(plot->time, polls.back());
    EXPECT_EQ(user->scene, "Init");
    EXPECT_EQ(user->call.args[0], eng::JavaValue(game::UserDataHandler::Instance().GetUserId()));
    EXPECT_EQ(user->call.args[1], eng::JavaValue("1"));
    EXPECT_EQ(loaded->scene, "Game");
    EXPECT_GT(loaded->time, user->time);

    // The story track, once.
    eng::AudioSource* music = game::AudioMgr::Instance()->bgmAudioSource.Get();
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->clip(), game::AudioMgr::Instance()->plotBgm);
    EXPECT_FALSE(music->loop());
}

TEST_F(StartUpOrderTest, AReturningPlayerHearsTheCommonTrackAndTheQueueEndsBeforeTheEnterGameReport) {
    SaveNewcomerTutorialsPassed();
    // The fake made in SetUp is no longer registered once the save has been prepared, so a new one
    // has to go in before the boot.
    InstallFakeSdk();
    BootToEnterGame();

    EXPECT_EQ(Find("GameAssetsMgr.PreLoadPlot"), std::string::npos);
    // Here the queue runs through its three actions before the enter-game report. In a first run
    // it stops at the first action and the report comes while the queue is still held.
    const std::vector<std::string> tail = {
        "PathFindingStorageMgr.Init",
        "AudioMgr.PlayBgm(Common)",
        "GuestBubbleMgr.Init",
        "StartActionQueue",
        "action queue: intro story and first tutorial",
        "action queue: pending feature tutorial",
        "action queue: offline profit",
        "SdkMgr.VemraSdkReportEnterGame",
        "sdk VemraSdkReportEnterGame",
    };
    // Without this check, the subtraction from trace.end() could step in front of the first
    // element.
    ASSERT_GE(trace.size(), tail.size());
    EXPECT_EQ(std::vector<std::string>(trace.end() - static_cast<long>(tail.size()), trace.end()), tail);
    // Just the two ends of the trace are compared; the steps between them are covered by the
    // first-run test.
    EXPECT_EQ(std::vector<std::string>(trace.begin(), trace.begin() + static_cast<long>(kBootSteps.size())),
              kBootSteps);

    eng::AudioSource* music = game::AudioMgr::Instance()->bgmAudioSource.Get();
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->clip(), game::AudioMgr::Instance()->commonBgm);
    EXPECT_TRUE(music->loop());
}

TEST_F(StartUpOrderTest, OpeningSceneGameFirstBootsThroughSceneInitAndComesBack) {
    Boot("Game");
    std::vector<std::string> scenes;
    // The condition also does the recording: it notes a scene when it differs from the last one
    // noted, so a scene shown for many frames gives one entry.
    ASSERT_TRUE(RunUntil(
        [&] {
            if (scenes.empty() || scenes.back() != ActiveScene()) scenes.push_back(ActiveScene());
            return sdk_->First("VemraSdkReportEnterGame") != nullptr;
        },
        10));

    // The empty name is what ActiveScene gives before the first scene is active.
    EXPECT_EQ(scenes, (std::vector<std::string>{"", "Game", "Init", "Game"}));
    // Scene "Game" is active twice but its managers are initialised once, so the first visit
    // leaves them alone.
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "GamePropertyMgr.Init"), 1);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "SdkMgr.PreInit"), 1);
    ASSERT_NE(game::MainMgr::instance, nullptr);
    EXPECT_NE(game::GameScene::instance, nullptr);
}

}  // namespace
