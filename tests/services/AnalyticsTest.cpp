/*
 * Drives the analytics manager through its public operations and checks what comes out at two
 * ends: the publisher SDK, which is given an event name, and the analytics sink, which also gets
 * the user id and any extra entry. The fixture starts a game state with both ends recording, so a
 * test calls an operation and then reads the recorded lists. Some operations keep state between
 * calls: daily marks in the every-day store, and counters for error reports. Later tests therefore
 * depend on call order, and on recording being switched on again after each restart.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/bridge/JavaBridge.h"
#include "engine/bridge/VemraSdkStandIn.h"
#include "game/core/events/EventMgr.h"
#include "game/services/AnalysisMgr.h"
#include "game/services/AndroidNativeBridge.h"
#include "game/state/handlers/EveryDayStorageDataHandler.h"
#include "game/state/handlers/EveryDayStorageKey.h"
#include "game/state/handlers/UserDataHandler.h"
#include "game/state/rules/ResidentAdDataHandler.h"
#include "services/ServicesTestSupport.h"

namespace {

using game::AdBtnPosEnum;
using game::AnalysisMgr;
using game::HuntResultEnum;
using game::TutorialAnalysisKeyEnum;

// Adds short access to the manager and a view of the SDK side. The inherited Events() and
// CountEvent() read the sink instead, so a test picks its end by the helper it uses.
class AnalyticsTest : public services_test::ServicesTest {
protected:
    static AnalysisMgr& A() { return AnalysisMgr::Instance(); }
    // The SDK manager's record holds text lines, so only those that start with "LogEvent " count
    // here. That prefix is 9 characters long, so "LogEvent Plot_30" gives "Plot_30". Order and
    // duplicates are kept.
    static std::vector<std::string> SdkEvents() {
        std::vector<std::string> names;
        for (const auto& call : game::SdkMgr::Instance().calls)
            if (call.rfind("LogEvent ", 0) == 0) names.push_back(call.substr(9));
        return names;
    }
};

// The expected names are written out because they can't be derived from the method names:
// GuestBadBehaviourSuccessEliminate sends "GamePlay_GuestBadBehaviourSucc", for example. A renamed
// method must leave its event name as it is here.
TEST_F(AnalyticsTest, EveryOperationSendsItsOwnNameToTheSdk) {
    // The call is stored and run later, inside the loop, so that each one starts from an emptied
    // record.
    struct Case {
        std::function<void()> send;
        const char* name;
    };
    // Where an argument shapes the name, the row fixes that argument: 30 makes "Plot_30", while
    // the text "boom" does not appear in its event name. An operation limited to once a day can
    // have just one row per mark, since a second call in the same test would send nothing.
    const Case cases[] = {
        {[] { A().ShowBiddingInScene(); }, "GamePlay_ShowBiddingInScene"},
        {[] { A().ShowBiddingWindow(); }, "GamePlay_ShowBiddingWindow"},
        {[] { A().ChooseBiddingMan(); }, "GamePlay_ChooseBiddingMan"},
        {[] { A().ShowOfflineProfitWindow(); }, "GamePlay_ShowOfflineProfitWindow"},
        {[] { A().ClickEnterQuickUpdateButton(); }, "GamePlay_ClickEnterQuickUpdateButton"},
        {[] { A().ClickQuickUpdateBuildingButton(); }, "GamePlay_ClickQuickUpdateBuildingButton"},
        {[] { A().QuickUpgradeSuccess(); }, "GamePlay_QuickUpgradeSuccess"},
        {[] { A().GuestBadBehaviourHappen(); }, "GamePlay_GuestBadBehaviourHappen"},
        {[] { A().GuestBadBehaviourClick(); }, "GamePlay_GuestBadBehaviourClick"},
        {[] { A().GuestBadBehaviourSuccessEliminate(); }, "GamePlay_GuestBadBehaviourSucc"},
        {[] { A().ManualUpdateGuestSuccess(); }, "GamePlay_ManualUpdateGuestSuccess"},
        {[] { A().PickUpCoinFromVendingMachine1(); }, "GamePlay_PickUpCoinFromVendingMachine1"},
        {[] { A().PickUpCoinFromLowSkiRoad(); }, "GamePlay_PickUpCoinFromLowSkiRoad"},
        {[] { A().PickUpPraiseValueFromMailBox(); }, "GamePlay_PickUpPraiseValueFromMailBox"},
        {[] { A().AriseGuestBubble(); }, "GamePlay_AriseGuestBubble"},
        {[] { A().ClickGuestBubble(); }, "GamePlay_ClickGuestBubble"},
        {[] { A().ClickAirplaneGuestBubble(); }, "GamePlay_ClickAirplaneGuestBubble"},
        {[] { A().ClickAirplaneStartEventBubble(); }, "GamePlay_ClickAirplaneStartEventBubble"},
        {[] { A().ClickPublicityGuestBubble(); }, "GamePlay_ClickPublicityGuestBubble"},
        {[] { A().ClickPublicityStartEventBubble(); }, "GamePlay_ClickPublicityStartEventBubble"},
        {[] { A().AriseRichManAirplane(); }, "GamePlay_AriseRichManAirplane"},
        {[] { A().ClickRichManAirplane(); }, "GamePlay_ClickRichManAirplane"},
        {[] { A().GatherMaterial(); }, "GamePlay_GatherMaterial"},
        {[] { A().RewardMaterials(); }, "GamePlay_RewardMaterials"},
        {[] { A().RewardSingleMaterial(); }, "GamePlay_RewardSingleMaterial"},
        {[] { A().CompleteOrder(); }, "GamePlay_CompleteOrder"},
        {[] { A().OpenOrderSystemWindow(); }, "GamePlay_OpenOrderSystemWindow"},
        {[] { A().DeleteOrder(); }, "GamePlay_DeleteOrder"},
        {[] { A().OrderMaterialNotEnoughGoToGatherMaterial(); }, "GamePlay_OrderToMaterial"},
        {[] { A().OpenHuntWindow(); }, "GamePlay_OpenHuntWindow"},
        {[] { A().UseHuntCardTimes(); }, "GamePlay_UseHuntCardTimes"},
        {[] { A().HuntResult(HuntResultEnum::HuntStage2Lose); }, "GamePlay_HuntStage2Lose"},
        {[] { A().HuntResult(HuntResultEnum::HuntStage5Leave); }, "GamePlay_HuntStage5Leave"},
        {[] { A().HuntResult(HuntResultEnum::HuntStageWin); }, "GamePlay_HuntStageWin"},
        {[] { A().CompleteHuntTimes(1); }, "GamePlay_CompleteHuntTimes_1"},
        {[] { A().CompleteHuntTimes(2); }, "GamePlay_CompleteHuntTimes_2"},
        {[] { A().CompleteHuntTimes(3); }, "GamePlay_CompleteHuntTimes_3"},
        {[] { A().OfflineAdButtonShow(); }, "Ad_OfflineAdButtonShow"},
        {[] { A().OfflineAdButtonClicked(); }, "Ad_OfflineAdButtonClicked"},
        {[] { A().SchoolGuestAdButtonShow(); }, "Ad_SchoolGuestAdButtonShow"},
        {[] { A().SchoolGuestAdButtonClicked(); }, "Ad_SchoolGuestAdButtonClicked"},
        {[] { A().GatherMaterialAllCompleteButtonShow(); }, "Ad_MaterialCompleteButtonShow"},
        {[] { A().GatherMaterialAllCompleteButtonClicked(); }, "Ad_MaterialCompleteButtonClicked"},
        {[] { A().OrderSystemFreeOrderProceedOrderButtonShow(); }, "Ad_WaiterOrderFreeButtonShow"},
        {[] { A().OrderSystemFreeOrderProceedOrderButtonClicked(); }, "Ad_WaiterOrderFreeButtonClicked"},
        {[] { A().GuestOrderGainWindowAdButtonShow(); }, "Ad_GuestOrderGainWindowAdBtnShow"},
        {[] { A().GuestOrderGainWindowAdButtonClicked(); }, "Ad_GuestOrderGainWindowAdBtnClicked"},
        {[] { A().OrderSystemRefreshOrderButtonShow(); }, "Ad_OrderSystemRefreshOrderBtnShow"},
        {[] { A().OrderSystemRefreshOrderButtonClicked(); }, "Ad_OrderSystemRefreshOrderBtnClicked"},
        {[] { A().BiddingTaskAdButtonShow(); }, "Ad_BiddingTaskAdButtonShow"},
        {[] { A().BiddingTaskAdButtonClicked(); }, "Ad_BiddingTaskAdButtonClicked"},
        {[] { A().MainPageResidentAdButtonClicked(); }, "Ad_MainPageResidentAdButtonClicked"},
        {[] { A().MainPageResidentAdReachedStage1(); }, "Ad_MainPageResidentAdReachedStage1"},
        {[] { A().MainPageResidentAdReachedStage2(); }, "Ad_MainPageResidentAdReachedStage2"},
        {[] { A().MainPageResidentAdReachedStage3(); }, "Ad_MainPageResidentAdReachedStage3"},
        {[] { A().MainPageResidentAdReachedStage4(); }, "Ad_MainPageResidentAdReachedStage4"},
        {[] { A().MainPageResidentAdReachedStage5(); }, "Ad_MainPageResidentAdReachedStage5"},
        {[] { A().SatisfactionFillsUpAdButtonShow(); }, "Ad_SatisfactionFillsUpAdButtonShow"},
        {[] { A().SatisfactionFillsUpAdButtonClick(); }, "Ad_SatisfactionFillsUpAdButtonClick"},
        {[] { A().MascotAdButtonShow(); }, "Ad_MascotAdButtonShow"},
        {[] { A().MascotAdButtonClicked(); }, "Ad_MascotAdButtonClicked"},
        {[] { A().DevicePurchaseAdButtonShow(); }, "Ad_DevicePurchaseAdButtonShow"},
        {[] { A().DevicePurchaseAdButtonClicked(); }, "Ad_DevicePurchaseAdButtonClicked"},
        {[] { A().HotSellButtonShow(); }, "Ad_HotSellButtonShow"},
        {[] { A().HotSellButtonClicked(); }, "Ad_HotSellButtonClicked"},
        {[] { A().HuntGoButtonShow(); }, "Ad_HuntGoButtonShow"},
        {[] { A().HuntGoButtonClicked(); }, "Ad_HuntGoButtonClicked"},
        {[] { A().HuntReviveButtonShow(); }, "Ad_HuntReviveButtonShow"},
        {[] { A().HuntReviveButtonClicked(); }, "Ad_HuntReviveButtonClicked"},
        {[] { A().WatchAd(AdBtnPosEnum::HotSellStart); }, "WatchAd_HotSellStart"},
        {[] { A().WatchAdSucc(AdBtnPosEnum::DeviceWindowGetCoin); }, "WatchAdSucc_DeviceWindowGetCoin"},
        {[] { A().WatchAdFail(AdBtnPosEnum::MaterialFinishAll); }, "WatchAdFail_MaterialFinishAll"},
        {[] { A().LogPlotEvent(30); }, "Plot_30"},
        {[] { A().LogTutorialEvent(TutorialAnalysisKeyEnum::TutorialNewer1); }, "TutorialNewer1"},
        {[] { A().LogTutorialEvent(TutorialAnalysisKeyEnum::TutorialBadBehaviour11); }, "TutorialBadBehaviour11"},
        {[] { A().LogTutorialEvent(TutorialAnalysisKeyEnum::TutorialOrder3); }, "TutorialOrder3"},
        {[] { A().LogTutorialEvent(TutorialAnalysisKeyEnum::TutorialEvaluation4); }, "TutorialEvaluation4"},
        {[] { A().LogTutorialMascotCantPassEvent(); }, "tutorialMascotError"},
        {[] { A().LogTutorial4Touch(); }, "tutorial4Touch"},
        {[] { A().DebugTag(3); }, "DebugTag_3"},
        {[] { A().ReportErrMsg("boom"); }, "Report_err_Msg"},
        {[] { A().ReportAdLoadErrMsg(3); }, "LoadAdError"},
        {[] { A().ReportAdPlayErrMsg(1); }, "PlayAdError"},
        {[] { A().FeedBack("hello"); }, "userFeedBack"},
    };
    for (const Case& c : cases) {
        // Emptying the record first makes the comparison below exact: an operation that sends
        // nothing, sends twice or sends a second name fails on its own row.
        game::SdkMgr::Instance().calls.clear();
        c.send();
        EXPECT_EQ(SdkEvents(), std::vector<std::string>{c.name}) << c.name;
    }
}

// Pins the numeric value of the first key of each block, so inserting a key in the middle shifts
// the later blocks and fails here. In the first block the number in the name is the value plus
// one: 0 is Newer1 and 21 is Newer22. The MaterialGather and Order blocks count from 0 instead, so
// 40 is MaterialGather0 and 48 is Order0.
TEST_F(AnalyticsTest, TutorialKeysAreNumberedInBlocksAndNamedAfterTheirEvent) {
    const std::pair<int, const char*> cases[] = {
        {0, "TutorialNewer1"},         {21, "TutorialNewer22"},          {22, "TutorialBadBehaviour1"},
        {33, "TutorialQuickUpgrade1"}, {37, "TutorialAirPlane1"},        {40, "TutorialMaterialGather0"},
        {48, "TutorialOrder0"},        {56, "TutorialTreasureHunt1"},    {60, "TutorialSnowSculpture1"},
        {67, "TutorialEvaluation1"},   {70, "TutorialEvaluation4"},      {71, ""},
    };
    // The cast lets the table reach past the last key: 70 is Evaluation4, and 71 must give an
    // empty name, not a neighbour's.
    for (const auto& [value, name] : cases)
        EXPECT_EQ(game::TutorialAnalysisKeyName(static_cast<TutorialAnalysisKeyEnum>(value)), name) << value;
    EXPECT_EQ(game::HuntResultName(HuntResultEnum::None), "None");
    // These two values are checked as numbers because a reordered enum would still compile and
    // still give matching names.
    EXPECT_EQ(static_cast<int>(HuntResultEnum::HuntStageWin), 10);
    EXPECT_EQ(static_cast<int>(AdBtnPosEnum::MaterialFinishAll), 18);
}

TEST_F(AnalyticsTest, TheExtraEntryReachesTheSinkButOnlyTheNameReachesTheSdk) {
    // An empty id would make the comparisons below pass without showing that a real user was
    // attached.
    const std::string userId = game::UserDataHandler::Instance().GetUserId();
    ASSERT_FALSE(userId.empty());
    // The whole list is compared at the end, so whatever the setup recorded has to go first.
    game::SdkMgr::Instance().calls.clear();
    A().FeedBack("the lift is slow");
    A().ReportAdPlayErrMsg(7);
    A().ClickEnterQuickUpdateButton();

    const auto& events = game::FireBaseAnalysisMgr::Instance().events;
    // Stops the test here if the count is wrong, since the lines below index the list directly.
    ASSERT_EQ(events.size(), 3u);
    using Data = game::FireBaseAnalysisMgr::EventData;
    EXPECT_EQ(events[0].second, (Data{{"userId", userId}, {"content", "the lift is slow"}}));
    // The number is sent as text, and its entry follows the user id. An operation with no extra,
    // such as the third one, carries the user id alone.
    EXPECT_EQ(events[1].second, (Data{{"userId", userId}, {"code", "7"}}));
    EXPECT_EQ(events[2].second, (Data{{"userId", userId}}));
    // The feedback text and the error code must be absent from this side: each line is the event
    // name and nothing more.
    EXPECT_EQ(game::SdkMgr::Instance().calls,
              (std::vector<std::string>{"LogEvent userFeedBack", "LogEvent PlayAdError",
                                        "LogEvent GamePlay_ClickEnterQuickUpdateButton"}));
}

// Names and data are kept from event to event: the publisher SDK hears each event by its own name, fixed or made
// for the moment, in order, and the data carries the user id of the moment it is sent.
TEST_F(AnalyticsTest, EventsSentAgainCarryTheirOwnNameAndTheCurrentUser) {
    // Looks one layer lower than the other tests, at the calls that arrive over the Java bridge,
    // so the name is checked after it has been turned into a Java argument.
    auto sdk = eng::JavaBridge::Instance().Find<eng::VemraSdkStandIn>(game::AndroidNativeBridge::kSdkClassName);
    ASSERT_TRUE(sdk);
    const size_t before = sdk->Calls().size();
    // Takes a copy, because the stored id is overwritten halfway through the test and the first
    // three events must still be compared with the old one.
    const std::string firstUser = game::UserDataHandler::Instance().GetUserId();
    // A fixed name, a built one and the same fixed name again: if a built name were to overwrite a
    // kept one, the third event would show it.
    A().GuestBadBehaviourHappen();
    A().LogPlotEvent(3);
    A().GuestBadBehaviourHappen();
    // Written straight into the storage, so a manager that remembered the id from an earlier event
    // would go on sending the old one. At 40 characters the text is too long for the in-place
    // buffer of the usual std::string implementations and lives on the heap.
    game::UserDataHandler::Instance().storage.userId = "a-later-user-id-longer-than-a-short-text";
    A().GuestBadBehaviourClick();
    A().LogPlotEvent(4);

    std::vector<eng::JavaCall> heard(sdk->Calls().begin() + static_cast<std::ptrdiff_t>(before), sdk->Calls().end());
    // The expected call has exactly one argument, the name, so an added parameter would fail the
    // comparison.
    auto logEvent = [](const char* name) { return eng::JavaCall{"LogEvent", {eng::JavaValue(name)}}; };
    EXPECT_EQ(heard, (std::vector<eng::JavaCall>{logEvent("GamePlay_GuestBadBehaviourHappen"), logEvent("Plot_3"),
                                                 logEvent("GamePlay_GuestBadBehaviourHappen"),
                                                 logEvent("GamePlay_GuestBadBehaviourClick"), logEvent("Plot_4")}));
    const auto& events = game::FireBaseAnalysisMgr::Instance().events;
    ASSERT_EQ(events.size(), 5u);
    using Data = game::FireBaseAnalysisMgr::EventData;
    for (size_t i = 0; i < events.size(); ++i) {
        // Events 0 to 2 were sent before the id changed, and events 3 and 4 after it.
        const std::string user = i < 3 ? firstUser : "a-later-user-id-longer-than-a-short-text";
        EXPECT_EQ(events[i].second, (Data{{"userId", user}})) << events[i].first;
    }
}

// The once-a-day rule rests on marks in the every-day store. The test follows one mark from being
// set, through a save and a restart on the same day, to its removal on the next day.
TEST_F(AnalyticsTest, DailyEventsAreSentOnceADayAndAgainAfterTheDailyStoreEmpties) {
    auto& daily = game::EveryDayStorageDataHandler::Instance();
    A().ClickGuestBubble();
    A().ClickGuestBubble();
    EXPECT_EQ(CountEvent("GamePlay_ClickGuestBubble"), 1);
    // The mark stays at 1 after two clicks: the second click is held back and does not raise it.
    EXPECT_EQ(daily.GetData(game::EveryDayStorageKey::analysisClickGuestBubble, 0).value, 1);

    // Out-of-range start counts send nothing and leave no mark.
    A().CompleteHuntTimes(0);
    // Valid counts run from 1 to 3. The check looks at both edge keys, because forcing 0 up to 1
    // or 4 down to 3 would set one of those marks and use up that event's one chance for the day.
    A().CompleteHuntTimes(4);
    EXPECT_EQ(daily.storage.storageMap.count(game::EveryDayStorageKey::analysisCompleteHuntTimes_1) +
                  daily.storage.storageMap.count(game::EveryDayStorageKey::analysisCompleteHuntTimes_3),
              0u);
    A().CompleteHuntTimes(2);
    A().CompleteHuntTimes(2);
    EXPECT_EQ(CountEvent("GamePlay_CompleteHuntTimes_2"), 1);

    // The mark reaches the file with the next save; the next day's first start empties the store.
    game::MainDataHandler::SaveLocalData();
    // The save has to come before this, or the mark would be lost and the event sent again.
    // Record() must follow each restart to turn the recording back on before the click.
    Restart();
    Record();
    A().ClickGuestBubble();
    EXPECT_EQ(CountEvent("GamePlay_ClickGuestBubble"), 0) << "same day, after a restart";
    // Moves the fake wall clock on by 86,400 seconds. The date is looked at during the start, so
    // the clock has to change before the restart.
    now_ += 24 * 3600;
    Restart();
    Record();
    A().ClickGuestBubble();
    EXPECT_EQ(CountEvent("GamePlay_ClickGuestBubble"), 1) << "next day";
}

TEST_F(AnalyticsTest, LoadErrorsAreSentForTheFirstHundredCallsOfARun) {
    // The argument runs from 0 to 100, so each call carries a different code, and still the 101st
    // is dropped: the limit counts calls, not distinct errors.
    for (int i = 0; i < 101; ++i) A().ReportAdLoadErrMsg(i);
    EXPECT_EQ(CountEvent("LoadAdError"), 100);
    // The counter goes on rising past the limit, so it shows how many errors occurred, not how
    // many were sent.
    EXPECT_EQ(A().reportLoadAdMsgTotalTime, 101);
    // The general error report keeps a counter of its own, which the 101 load errors have not
    // touched.
    A().ReportErrMsg("a");
    A().ReportErrMsg("b");
    EXPECT_EQ(A().reportErrMsgTotalTime, 2);
}

TEST_F(AnalyticsTest, EveryBoostRiseSendsTheStageItReached) {
    A().Init();
    A().Init();  // started twice, still one event per rise
    auto& boost = game::ResidentAdDataHandler::Instance();
    // Nothing here calls the reporting operation: the events come from the boost's own rise. Each
    // watched ad lifts it one stage, and comparing the full list also shows that no rise was
    // reported twice.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(boost.ProcessWatchAdSucc().result);
    EXPECT_EQ(Events(), (std::vector<std::string>{"Ad_MainPageResidentAdReachedStage1",
                                                  "Ad_MainPageResidentAdReachedStage2",
                                                  "Ad_MainPageResidentAdReachedStage3"}));
}

}  // namespace
