#include "game/services/AnalysisMgr.h"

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

// Below this a daily mark counts as unset.
constexpr float kUnsetMark = 0.0001f;

}  // namespace

AnalysisMgr& AnalysisMgr::Instance() {
    return eng::SingletonInstance<AnalysisMgr>();
}

void AnalysisMgr::Init() {
    auto listener = PlainEvent::Listener::Static("AnalysisMgr.OnResidentAdRise", [] { Instance().OnResidentAdRise(); });
    PlainEvent& rise = EventMgr::Instance().residentAdPlaySuccess;
    if (!rise.Contains(listener)) rise.AddListener(listener);
}

void AnalysisMgr::OnResidentAdRise() {
    switch (ResidentAdDataHandler::Instance().GetCurProfitLevel()) {
        case 1: MainPageResidentAdReachedStage1(); break;
        case 2: MainPageResidentAdReachedStage2(); break;
        case 3: MainPageResidentAdReachedStage3(); break;
        case 4: MainPageResidentAdReachedStage4(); break;
        case 5: MainPageResidentAdReachedStage5(); break;
        default: break;
    }
}

AnalysisMgr::EventData AnalysisMgr::GetDefaultEventData() const {
    return {{"userId", UserDataHandler::Instance().GetUserId()}};
}

void AnalysisMgr::RealReportEvent(const std::string& eventName, const EventData& eventData) {
    FireBaseAnalysisMgr::Instance().LogEvent(eventName, eventData);
}

void AnalysisMgr::Send(const std::string& eventName) {
    RealReportEvent(eventName, GetDefaultEventData());
}

void AnalysisMgr::SendWithEntry(const std::string& eventName, const std::string& key, const std::string& value) {
    EventData data = GetDefaultEventData();
    data[key] = value;
    RealReportEvent(eventName, data);
}

void AnalysisMgr::SendOncePerDay(const std::string& eventName, const char* markKey) {
    auto& daily = EveryDayStorageDataHandler::Instance();
    const float mark = daily.GetData(markKey, 0).value;
    if (mark >= kUnsetMark || mark <= -kUnsetMark) return;
    Send(eventName);
    daily.SayData(markKey, 1);
}

void AnalysisMgr::ShowBiddingInScene() { SendOncePerDay("GamePlay_ShowBiddingInScene", Key::analysisShowBiddingInScene); }
void AnalysisMgr::ShowBiddingWindow() { SendOncePerDay("GamePlay_ShowBiddingWindow", Key::analysisShowBiddingWindow); }
void AnalysisMgr::ChooseBiddingMan() { SendOncePerDay("GamePlay_ChooseBiddingMan", Key::analysisChooseBiddingMan); }
void AnalysisMgr::AriseGuestBubble() { SendOncePerDay("GamePlay_AriseGuestBubble", Key::analysisAriseGuestBubble); }
void AnalysisMgr::ClickGuestBubble() { SendOncePerDay("GamePlay_ClickGuestBubble", Key::analysisClickGuestBubble); }
void AnalysisMgr::AriseRichManAirplane() { SendOncePerDay("GamePlay_AriseRichManAirplane", Key::analysisAriseRichManAirplane); }
void AnalysisMgr::ClickRichManAirplane() { SendOncePerDay("GamePlay_ClickRichManAirplane", Key::analysisClickRichManAirplane); }
void AnalysisMgr::OpenHuntWindow() { SendOncePerDay("GamePlay_OpenHuntWindow", Key::analysisOpenHuntWindow); }

void AnalysisMgr::ShowOfflineProfitWindow() { Send("GamePlay_ShowOfflineProfitWindow"); }
void AnalysisMgr::ClickEnterQuickUpdateButton() { Send("GamePlay_ClickEnterQuickUpdateButton"); }
void AnalysisMgr::ClickQuickUpdateBuildingButton() { Send("GamePlay_ClickQuickUpdateBuildingButton"); }
void AnalysisMgr::QuickUpgradeSuccess() { Send("GamePlay_QuickUpgradeSuccess"); }
void AnalysisMgr::GuestBadBehaviourHappen() { Send("GamePlay_GuestBadBehaviourHappen"); }
void AnalysisMgr::GuestBadBehaviourClick() { Send("GamePlay_GuestBadBehaviourClick"); }
void AnalysisMgr::GuestBadBehaviourSuccessEliminate() { Send("GamePlay_GuestBadBehaviourSucc"); }
void AnalysisMgr::ManualUpdateGuestSuccess() { Send("GamePlay_ManualUpdateGuestSuccess"); }
void AnalysisMgr::PickUpCoinFromVendingMachine1() { Send("GamePlay_PickUpCoinFromVendingMachine1"); }
void AnalysisMgr::PickUpCoinFromLowSkiRoad() { Send("GamePlay_PickUpCoinFromLowSkiRoad"); }
void AnalysisMgr::PickUpPraiseValueFromMailBox() { Send("GamePlay_PickUpPraiseValueFromMailBox"); }
void AnalysisMgr::ClickAirplaneGuestBubble() { Send("GamePlay_ClickAirplaneGuestBubble"); }
void AnalysisMgr::ClickAirplaneStartEventBubble() { Send("GamePlay_ClickAirplaneStartEventBubble"); }
void AnalysisMgr::ClickPublicityGuestBubble() { Send("GamePlay_ClickPublicityGuestBubble"); }
void AnalysisMgr::ClickPublicityStartEventBubble() { Send("GamePlay_ClickPublicityStartEventBubble"); }
void AnalysisMgr::GatherMaterial() { Send("GamePlay_GatherMaterial"); }
void AnalysisMgr::RewardMaterials() { Send("GamePlay_RewardMaterials"); }
void AnalysisMgr::RewardSingleMaterial() { Send("GamePlay_RewardSingleMaterial"); }
void AnalysisMgr::CompleteOrder() { Send("GamePlay_CompleteOrder"); }
void AnalysisMgr::OpenOrderSystemWindow() { Send("GamePlay_OpenOrderSystemWindow"); }
void AnalysisMgr::DeleteOrder() { Send("GamePlay_DeleteOrder"); }
void AnalysisMgr::OrderMaterialNotEnoughGoToGatherMaterial() { Send("GamePlay_OrderToMaterial"); }
void AnalysisMgr::UseHuntCardTimes() { Send("GamePlay_UseHuntCardTimes"); }

void AnalysisMgr::HuntResult(HuntResultEnum huntResultEnum) { Send("GamePlay_" + HuntResultName(huntResultEnum)); }

void AnalysisMgr::CompleteHuntTimes(int times) {
    static constexpr const char* marks[] = {Key::analysisCompleteHuntTimes_1, Key::analysisCompleteHuntTimes_2,
                                            Key::analysisCompleteHuntTimes_3};
    if (times < 1 || times > 3) return;
    SendOncePerDay("GamePlay_CompleteHuntTimes_" + std::to_string(times), marks[times - 1]);
}

void AnalysisMgr::OfflineAdButtonShow() { Send("Ad_OfflineAdButtonShow"); }
void AnalysisMgr::OfflineAdButtonClicked() { Send("Ad_OfflineAdButtonClicked"); }
void AnalysisMgr::SchoolGuestAdButtonShow() { Send("Ad_SchoolGuestAdButtonShow"); }
void AnalysisMgr::SchoolGuestAdButtonClicked() { Send("Ad_SchoolGuestAdButtonClicked"); }
void AnalysisMgr::GatherMaterialAllCompleteButtonShow() { Send("Ad_MaterialCompleteButtonShow"); }
void AnalysisMgr::GatherMaterialAllCompleteButtonClicked() { Send("Ad_MaterialCompleteButtonClicked"); }
void AnalysisMgr::OrderSystemFreeOrderProceedOrderButtonShow() { Send("Ad_WaiterOrderFreeButtonShow"); }
void AnalysisMgr::OrderSystemFreeOrderProceedOrderButtonClicked() { Send("Ad_WaiterOrderFreeButtonClicked"); }
void AnalysisMgr::GuestOrderGainWindowAdButtonShow() { Send("Ad_GuestOrderGainWindowAdBtnShow"); }
void AnalysisMgr::GuestOrderGainWindowAdButtonClicked() { Send("Ad_GuestOrderGainWindowAdBtnClicked"); }
void AnalysisMgr::OrderSystemRefreshOrderButtonShow() { Send("Ad_OrderSystemRefreshOrderBtnShow"); }
void AnalysisMgr::OrderSystemRefreshOrderButtonClicked() { Send("Ad_OrderSystemRefreshOrderBtnClicked"); }
void AnalysisMgr::BiddingTaskAdButtonShow() { Send("Ad_BiddingTaskAdButtonShow"); }
void AnalysisMgr::BiddingTaskAdButtonClicked() { Send("Ad_BiddingTaskAdButtonClicked"); }
void AnalysisMgr::MainPageResidentAdButtonClicked() { Send("Ad_MainPageResidentAdButtonClicked"); }
void AnalysisMgr::MainPageResidentAdReachedStage1() { Send("Ad_MainPageResidentAdReachedStage1"); }
void AnalysisMgr::MainPageResidentAdReachedStage2() { Send("Ad_MainPageResidentAdReachedStage2"); }
void AnalysisMgr::MainPageResidentAdReachedStage3() { Send("Ad_MainPageResidentAdReachedStage3"); }
void AnalysisMgr::MainPageResidentAdReachedStage4() { Send("Ad_MainPageResidentAdReachedStage4"); }
void AnalysisMgr::MainPageResidentAdReachedStage5() { Send("Ad_MainPageResidentAdReachedStage5"); }
void AnalysisMgr::SatisfactionFillsUpAdButtonShow() { Send("Ad_SatisfactionFillsUpAdButtonShow"); }
void AnalysisMgr::SatisfactionFillsUpAdButtonClick() { Send("Ad_SatisfactionFillsUpAdButtonClick"); }
void AnalysisMgr::MascotAdButtonShow() { Send("Ad_MascotAdButtonShow"); }
void AnalysisMgr::MascotAdButtonClicked() { Send("Ad_MascotAdButtonClicked"); }
void AnalysisMgr::DevicePurchaseAdButtonShow() { Send("Ad_DevicePurchaseAdButtonShow"); }
void AnalysisMgr::DevicePurchaseAdButtonClicked() { Send("Ad_DevicePurchaseAdButtonClicked"); }
void AnalysisMgr::HotSellButtonShow() { Send("Ad_HotSellButtonShow"); }
void AnalysisMgr::HotSellButtonClicked() { Send("Ad_HotSellButtonClicked"); }
void AnalysisMgr::HuntGoButtonShow() { Send("Ad_HuntGoButtonShow"); }
void AnalysisMgr::HuntGoButtonClicked() { Send("Ad_HuntGoButtonClicked"); }
void AnalysisMgr::HuntReviveButtonShow() { Send("Ad_HuntReviveButtonShow"); }
void AnalysisMgr::HuntReviveButtonClicked() { Send("Ad_HuntReviveButtonClicked"); }

void AnalysisMgr::WatchAd(AdBtnPosEnum adBtnPosEnum) { Send("WatchAd_" + AdBtnPosName(adBtnPosEnum)); }
void AnalysisMgr::WatchAdSucc(AdBtnPosEnum adBtnPosEnum) { Send("WatchAdSucc_" + AdBtnPosName(adBtnPosEnum)); }
void AnalysisMgr::WatchAdFail(AdBtnPosEnum adBtnPosEnum) { Send("WatchAdFail_" + AdBtnPosName(adBtnPosEnum)); }

void AnalysisMgr::LogPlotEvent(int id) { Send("Plot_" + std::to_string(id)); }
void AnalysisMgr::LogTutorialEvent(TutorialAnalysisKeyEnum key) { Send(TutorialAnalysisKeyName(key)); }
void AnalysisMgr::LogTutorialMascotCantPassEvent() { Send("tutorialMascotError"); }
void AnalysisMgr::LogTutorial4Touch() { Send("tutorial4Touch"); }
void AnalysisMgr::DebugTag(int i) { Send("DebugTag_" + std::to_string(i)); }

void AnalysisMgr::ReportErrMsg(const std::string& errMsg) {
    SendWithEntry("Report_err_Msg", "errMsg", errMsg);
    ++reportErrMsgTotalTime;
}

void AnalysisMgr::ReportAdLoadErrMsg(int code) {
    if (++reportLoadAdMsgTotalTime <= kMaxLoadAdErrReports) SendWithEntry("LoadAdError", "code", std::to_string(code));
}

void AnalysisMgr::ReportAdPlayErrMsg(int code) { SendWithEntry("PlayAdError", "code", std::to_string(code)); }

void AnalysisMgr::FeedBack(const std::string& content) { SendWithEntry("userFeedBack", "content", content); }

}  // namespace game
