/*
 * Turns one method call per game event into a named report with the user id attached. Fixed and
 * built names pass through Send, daily ones first through a check of the day's mark, and reports
 * with an extra value through SendWithEntry; all three end in RealReportEvent, the single door to
 * the analytics sink. Send reuses one name buffer and one data entry held by the singleton, and a
 * flag guards these against an event raised while another is being sent. Init must be called once
 * to follow the resident ad boost; the other events need no such step.
 */
#include "game/services/AnalysisMgr.h"

#include "game/services/AnalysisEventNames.h"

#include "engine/core/Delegate.h"
#include "engine/core/Singleton.h"
#include "game/core/events/EventMgr.h"
#include "game/state/handlers/EveryDayStorageDataHandler.h"
#include "game/state/handlers/EveryDayStorageKey.h"
#include "game/state/handlers/UserDataHandler.h"
#include "game/state/rules/ResidentAdDataHandler.h"

namespace game {
namespace {

using Key = EveryDayStorageKey;
using Event = AnalysisEventNames;

// Below this a daily mark counts as unset.
constexpr float kUnsetMark = 0.0001f;
// Room for the longest event name and user id, made with the catalogue.
constexpr size_t kNameRoom = 64;

}  // namespace

AnalysisMgr& AnalysisMgr::Instance() {
    return eng::SingletonInstance<AnalysisMgr>();
}

// Makes the text buffers large enough up front, so later assignments reuse their memory. The
// longest fixed name has 39 characters and fits in the 64 reserved; a longer text still works, at
// the price of one growth. Indexing with "userId" also creates the entry that KeptDefaultEventData
// refreshes.
AnalysisMgr::AnalysisMgr() {
    eventName_.reserve(kNameRoom);
    markKey_.reserve(kNameRoom);
    defaultData_["userId"].reserve(kNameRoom);
}

void AnalysisMgr::Init() {
    // The listener captures nothing and finds the manager through Instance(), so it holds no
    // pointer to it.
    auto listener = PlainEvent::Listener::Static("AnalysisMgr.OnResidentAdRise", [] { Instance().OnResidentAdRise(); });
    PlainEvent& rise = EventMgr::Instance().residentAdPlaySuccess;
    // Calling Init again finds the listener in place and adds no second one, which would report
    // each rise twice.
    if (!rise.Contains(listener)) rise.AddListener(listener);
}

// Reads the level at the moment the event arrives, so the level has to be raised before the event
// is invoked. Level 3, for example, sends Ad_MainPageResidentAdReachedStage3.
void AnalysisMgr::OnResidentAdRise() {
    switch (ResidentAdDataHandler::Instance().GetCurProfitLevel()) {
        case 1: MainPageResidentAdReachedStage1(); break;
        case 2: MainPageResidentAdReachedStage2(); break;
        case 3: MainPageResidentAdReachedStage3(); break;
        case 4: MainPageResidentAdReachedStage4(); break;
        case 5: MainPageResidentAdReachedStage5(); break;
        // Level 0 or a level above 5 has no event and is passed over silently.
        default: break;
    }
}

// Builds a fresh map at each call, which the caller may extend without touching the kept entry
// that Send uses.
AnalysisMgr::EventData AnalysisMgr::GetDefaultEventData() const {
    return {{"userId", UserDataHandler::Instance().GetUserId()}};
}

// The methods here that report an event all end up in this call, so a change to the sink or to
// what is passed on belongs here.
void AnalysisMgr::RealReportEvent(const std::string& eventName, const EventData& eventData) {
    FireBaseAnalysisMgr::Instance().LogEvent(eventName, eventData);
}

const AnalysisMgr::EventData& AnalysisMgr::KeptDefaultEventData() {
    const auto& id = UserDataHandler::Instance().storage.userId;
    // The id is read again for each event, so a user id set later is picked up; with none stored
    // the entry is an empty text. Assigning into the existing string keeps its memory.
    defaultData_["userId"].assign(id ? std::string_view(*id) : std::string_view());
    return defaultData_;
}

// Sends a name with the default data. The view is copied before the sink is called, so callers may
// pass a temporary string.
void AnalysisMgr::Send(std::string_view eventName) {
    // In that case the kept buffers are still being read by the outer call, so this branch works
    // on its own copies and leaves the flag for the outer call to clear.
    if (sending_) {  // an event sent while another is on its way keeps its own name
        RealReportEvent(std::string(eventName), GetDefaultEventData());
        return;
    }
    // Has to be set before the buffers are filled and cleared only after the sink returns, since
    // that is the span in which a nested event must not overwrite them.
    sending_ = true;
    eventName_.assign(eventName);
    RealReportEvent(eventName_, KeptDefaultEventData());
    sending_ = false;
}

// Used where an event carries a value besides the user id. It builds its own map, so the extra
// entry can't leak into the next plain event; a key of "userId" would replace the id.
void AnalysisMgr::SendWithEntry(const std::string& eventName, const std::string& key, const std::string& value) {
    EventData data = GetDefaultEventData();
    data[key] = value;
    RealReportEvent(eventName, data);
}

void AnalysisMgr::SendOncePerDay(std::string_view eventName, const char* markKey) {
    auto& daily = EveryDayStorageDataHandler::Instance();
    markKey_.assign(markKey);
    const float mark = daily.GetData(markKey_, 0).value;
    // The mark is a float, so it is compared with a narrow band around zero and not with zero
    // itself. The 1 stored after sending lies outside the band and ends the method here; 0 lies
    // inside and lets the event through.
    if (mark >= kUnsetMark || mark <= -kUnsetMark) return;
    Send(eventName);
    daily.SayData(markKey_, 1);
}

// The daily events pair a name with a storage key of their own. Two events sharing a key would
// silence each other for the rest of the day.
void AnalysisMgr::ShowBiddingInScene() { SendOncePerDay(Event::showBiddingInScene, Key::analysisShowBiddingInScene); }
void AnalysisMgr::ShowBiddingWindow() { SendOncePerDay(Event::showBiddingWindow, Key::analysisShowBiddingWindow); }
void AnalysisMgr::ChooseBiddingMan() { SendOncePerDay(Event::chooseBiddingMan, Key::analysisChooseBiddingMan); }
void AnalysisMgr::AriseGuestBubble() { SendOncePerDay(Event::ariseGuestBubble, Key::analysisAriseGuestBubble); }
void AnalysisMgr::ClickGuestBubble() { SendOncePerDay(Event::clickGuestBubble, Key::analysisClickGuestBubble); }
void AnalysisMgr::AriseRichManAirplane() { SendOncePerDay(Event::ariseRichManAirplane, Key::analysisAriseRichManAirplane); }
void AnalysisMgr::ClickRichManAirplane() { SendOncePerDay(Event::clickRichManAirplane, Key::analysisClickRichManAirplane); }
void AnalysisMgr::OpenHuntWindow() { SendOncePerDay(Event::openHuntWindow, Key::analysisOpenHuntWindow); }

// These go out at every call, so how often they are reported is up to the places that call them.
void AnalysisMgr::ShowOfflineProfitWindow() { Send(Event::showOfflineProfitWindow); }
void AnalysisMgr::ClickEnterQuickUpdateButton() { Send(Event::clickEnterQuickUpdateButton); }
void AnalysisMgr::ClickQuickUpdateBuildingButton() { Send(Event::clickQuickUpdateBuildingButton); }
void AnalysisMgr::QuickUpgradeSuccess() { Send(Event::quickUpgradeSuccess); }
void AnalysisMgr::GuestBadBehaviourHappen() { Send(Event::guestBadBehaviourHappen); }
void AnalysisMgr::GuestBadBehaviourClick() { Send(Event::guestBadBehaviourClick); }
void AnalysisMgr::GuestBadBehaviourSuccessEliminate() { Send(Event::guestBadBehaviourSuccessEliminate); }
void AnalysisMgr::ManualUpdateGuestSuccess() { Send(Event::manualUpdateGuestSuccess); }
void AnalysisMgr::PickUpCoinFromVendingMachine1() { Send(Event::pickUpCoinFromVendingMachine1); }
void AnalysisMgr::PickUpCoinFromLowSkiRoad() { Send(Event::pickUpCoinFromLowSkiRoad); }
void AnalysisMgr::PickUpPraiseValueFromMailBox() { Send(Event::pickUpPraiseValueFromMailBox); }
void AnalysisMgr::ClickAirplaneGuestBubble() { Send(Event::clickAirplaneGuestBubble); }
void AnalysisMgr::ClickAirplaneStartEventBubble() { Send(Event::clickAirplaneStartEventBubble); }
void AnalysisMgr::ClickPublicityGuestBubble() { Send(Event::clickPublicityGuestBubble); }
void AnalysisMgr::ClickPublicityStartEventBubble() { Send(Event::clickPublicityStartEventBubble); }
void AnalysisMgr::GatherMaterial() { Send(Event::gatherMaterial); }
void AnalysisMgr::RewardMaterials() { Send(Event::rewardMaterials); }
void AnalysisMgr::RewardSingleMaterial() { Send(Event::rewardSingleMaterial); }
void AnalysisMgr::CompleteOrder() { Send(Event::completeOrder); }
void AnalysisMgr::OpenOrderSystemWindow() { Send(Event::openOrderSystemWindow); }
void AnalysisMgr::DeleteOrder() { Send(Event::deleteOrder); }
void AnalysisMgr::OrderMaterialNotEnoughGoToGatherMaterial() { Send(Event::orderMaterialNotEnoughGoToGatherMaterial); }
void AnalysisMgr::UseHuntCardTimes() { Send(Event::useHuntCardTimes); }

// The joined name is a temporary that lives until Send returns, long enough for the copy made
// there.
void AnalysisMgr::HuntResult(HuntResultEnum huntResultEnum) { Send("GamePlay_" + HuntResultName(huntResultEnum)); }

void AnalysisMgr::CompleteHuntTimes(int times) {
    static constexpr const char* marks[] = {Key::analysisCompleteHuntTimes_1, Key::analysisCompleteHuntTimes_2,
                                            Key::analysisCompleteHuntTimes_3};
    // Must come before the array is indexed, as it is what keeps `times - 1` within 0 to 2.
    if (times < 1 || times > 3) return;
    // A value of 2 sends GamePlay_CompleteHuntTimes_2 and uses marks[1], so the three counts are
    // marked apart and can all be sent on one day.
    SendOncePerDay("GamePlay_CompleteHuntTimes_" + std::to_string(times), marks[times - 1]);
}

// Showings and presses are both reported without a daily mark, so a window that opens five times
// and reports its button each time gives five events.
void AnalysisMgr::OfflineAdButtonShow() { Send(Event::offlineAdButtonShow); }
void AnalysisMgr::OfflineAdButtonClicked() { Send(Event::offlineAdButtonClicked); }
void AnalysisMgr::SchoolGuestAdButtonShow() { Send(Event::schoolGuestAdButtonShow); }
void AnalysisMgr::SchoolGuestAdButtonClicked() { Send(Event::schoolGuestAdButtonClicked); }
void AnalysisMgr::GatherMaterialAllCompleteButtonShow() { Send(Event::gatherMaterialAllCompleteButtonShow); }
void AnalysisMgr::GatherMaterialAllCompleteButtonClicked() { Send(Event::gatherMaterialAllCompleteButtonClicked); }
void AnalysisMgr::OrderSystemFreeOrderProceedOrderButtonShow() { Send(Event::orderSystemFreeOrderProceedOrderButtonShow); }
void AnalysisMgr::OrderSystemFreeOrderProceedOrderButtonClicked() { Send(Event::orderSystemFreeOrderProceedOrderButtonClicked); }
void AnalysisMgr::GuestOrderGainWindowAdButtonShow() { Send(Event::guestOrderGainWindowAdButtonShow); }
void AnalysisMgr::GuestOrderGainWindowAdButtonClicked() { Send(Event::guestOrderGainWindowAdButtonClicked); }
void AnalysisMgr::OrderSystemRefreshOrderButtonShow() { Send(Event::orderSystemRefreshOrderButtonShow); }
void AnalysisMgr::OrderSystemRefreshOrderButtonClicked() { Send(Event::orderSystemRefreshOrderButtonClicked); }
void AnalysisMgr::BiddingTaskAdButtonShow() { Send(Event::biddingTaskAdButtonShow); }
void AnalysisMgr::BiddingTaskAdButtonClicked() { Send(Event::biddingTaskAdButtonClicked); }
void AnalysisMgr::MainPageResidentAdButtonClicked() { Send(Event::mainPageResidentAdButtonClicked); }
// The stage methods are called from OnResidentAdRise, which picks one by level; calling one
// directly reports the stage without checking the level.
void AnalysisMgr::MainPageResidentAdReachedStage1() { Send(Event::mainPageResidentAdReachedStage1); }
void AnalysisMgr::MainPageResidentAdReachedStage2() { Send(Event::mainPageResidentAdReachedStage2); }
void AnalysisMgr::MainPageResidentAdReachedStage3() { Send(Event::mainPageResidentAdReachedStage3); }
void AnalysisMgr::MainPageResidentAdReachedStage4() { Send(Event::mainPageResidentAdReachedStage4); }
void AnalysisMgr::MainPageResidentAdReachedStage5() { Send(Event::mainPageResidentAdReachedStage5); }
void AnalysisMgr::SatisfactionFillsUpAdButtonShow() { Send(Event::satisfactionFillsUpAdButtonShow); }
void AnalysisMgr::SatisfactionFillsUpAdButtonClick() { Send(Event::satisfactionFillsUpAdButtonClick); }
void AnalysisMgr::MascotAdButtonShow() { Send(Event::mascotAdButtonShow); }
void AnalysisMgr::MascotAdButtonClicked() { Send(Event::mascotAdButtonClicked); }
void AnalysisMgr::DevicePurchaseAdButtonShow() { Send(Event::devicePurchaseAdButtonShow); }
void AnalysisMgr::DevicePurchaseAdButtonClicked() { Send(Event::devicePurchaseAdButtonClicked); }
void AnalysisMgr::HotSellButtonShow() { Send(Event::hotSellButtonShow); }
void AnalysisMgr::HotSellButtonClicked() { Send(Event::hotSellButtonClicked); }
void AnalysisMgr::HuntGoButtonShow() { Send(Event::huntGoButtonShow); }
void AnalysisMgr::HuntGoButtonClicked() { Send(Event::huntGoButtonClicked); }
void AnalysisMgr::HuntReviveButtonShow() { Send(Event::huntReviveButtonShow); }
void AnalysisMgr::HuntReviveButtonClicked() { Send(Event::huntReviveButtonClicked); }

// The placement's declared name becomes part of the event name: Mascot gives WatchAd_Mascot.
// Renaming an enum value therefore renames its three events as well.
void AnalysisMgr::WatchAd(AdBtnPosEnum adBtnPosEnum) { Send("WatchAd_" + AdBtnPosName(adBtnPosEnum)); }
// AdMgr sends this and the failure event behind its placement lock but WatchAd without it, so
// within a short time there can be more requests than outcomes.
void AnalysisMgr::WatchAdSucc(AdBtnPosEnum adBtnPosEnum) { Send("WatchAdSucc_" + AdBtnPosName(adBtnPosEnum)); }
void AnalysisMgr::WatchAdFail(AdBtnPosEnum adBtnPosEnum) { Send("WatchAdFail_" + AdBtnPosName(adBtnPosEnum)); }

// The id goes into the name and not into the data, so id 12 is reported as the separate event
// Plot_12.
void AnalysisMgr::LogPlotEvent(int id) { Send("Plot_" + std::to_string(id)); }
// The name comes whole from the enum's name function, with no prefix added here.
void AnalysisMgr::LogTutorialEvent(TutorialAnalysisKeyEnum key) { Send(TutorialAnalysisKeyName(key)); }
void AnalysisMgr::LogTutorialMascotCantPassEvent() { Send(Event::logTutorialMascotCantPassEvent); }
void AnalysisMgr::LogTutorial4Touch() { Send(Event::logTutorial4Touch); }
void AnalysisMgr::DebugTag(int i) { Send("DebugTag_" + std::to_string(i)); }

// Sent at every call without a limit; the counter only keeps the total.
void AnalysisMgr::ReportErrMsg(const std::string& errMsg) {
    SendWithEntry("Report_err_Msg", "errMsg", errMsg);
    ++reportErrMsgTotalTime;
}

void AnalysisMgr::ReportAdLoadErrMsg(int code) {
    // The counter rises before the test and goes on rising afterwards: calls 1 to 100 are sent,
    // call 101 is only counted.
    if (++reportLoadAdMsgTotalTime <= kMaxLoadAdErrReports) SendWithEntry("LoadAdError", "code", std::to_string(code));
}

// Unlike load errors, play errors have neither a counter nor a limit.
void AnalysisMgr::ReportAdPlayErrMsg(int code) { SendWithEntry("PlayAdError", "code", std::to_string(code)); }

// The player's text travels as the "content" entry, so the event name stays the same whatever is
// written.
void AnalysisMgr::FeedBack(const std::string& content) { SendWithEntry("userFeedBack", "content", content); }

}  // namespace game
