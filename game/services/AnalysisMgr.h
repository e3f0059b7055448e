#pragma once
#include <string>
#include <string_view>

#include "game/services/AdBtnPosEnum.h"
#include "game/services/FireBaseAnalysisMgr.h"
#include "game/services/HuntResultEnum.h"
#include "game/services/TutorialAnalysisKeyEnum.h"

namespace game {

// The catalogue of analytics events: one operation per event, so callers never spell event names. Every event
// carries the user id and goes to the analytics sink, which passes only the name on. The events marked daily
// are sent once a day: a mark in the daily store (1 once sent) keeps the rest of the day quiet. Main thread only.
class AnalysisMgr {
public:
    using EventData = FireBaseAnalysisMgr::EventData;
    // "LoadAdError" is sent for the first this many calls of a run.
    static constexpr int kMaxLoadAdErrReports = 100;

    int reportErrMsgTotalTime = 0;
    int reportLoadAdMsgTotalTime = 0;

    static AnalysisMgr& Instance();
    AnalysisMgr();

    // Follows the resident profit boost, whose every rise is an event of its new stage.
    void Init();
    EventData GetDefaultEventData() const;
    void RealReportEvent(const std::string& eventName, const EventData& eventData);
    void LogEvent(const std::string& eventName, const EventData& eventData) { RealReportEvent(eventName, eventData); }

    // Game play ("GamePlay_..."); the daily ones are marked.
    void ShowBiddingInScene();  // daily
    void ShowBiddingWindow();   // daily
    void ChooseBiddingMan();    // daily
    void ShowOfflineProfitWindow();
    void ClickEnterQuickUpdateButton();
    void ClickQuickUpdateBuildingButton();
    void QuickUpgradeSuccess();
    void GuestBadBehaviourHappen();
    void GuestBadBehaviourClick();
    void GuestBadBehaviourSuccessEliminate();
    void ManualUpdateGuestSuccess();
    void PickUpCoinFromVendingMachine1();
    void PickUpCoinFromLowSkiRoad();
    void PickUpPraiseValueFromMailBox();
    void AriseGuestBubble();  // daily
    void ClickGuestBubble();  // daily
    void ClickAirplaneGuestBubble();
    void ClickAirplaneStartEventBubble();
    void ClickPublicityGuestBubble();
    void ClickPublicityStartEventBubble();
    void AriseRichManAirplane();  // daily
    void ClickRichManAirplane();  // daily
    void GatherMaterial();
    void RewardMaterials();
    void RewardSingleMaterial();
    void CompleteOrder();
    void OpenOrderSystemWindow();
    void DeleteOrder();
    void OrderMaterialNotEnoughGoToGatherMaterial();
    void OpenHuntWindow();  // daily
    void UseHuntCardTimes();
    void HuntResult(HuntResultEnum huntResultEnum);
    // Today's start count: 1, 2 or 3 send their own daily event; any other value sends nothing.
    void CompleteHuntTimes(int times);

    // Ad buttons ("Ad_...").
    void OfflineAdButtonShow();
    void OfflineAdButtonClicked();
    void SchoolGuestAdButtonShow();
    void SchoolGuestAdButtonClicked();
    void GatherMaterialAllCompleteButtonShow();
    void GatherMaterialAllCompleteButtonClicked();
    void OrderSystemFreeOrderProceedOrderButtonShow();
    void OrderSystemFreeOrderProceedOrderButtonClicked();
    void GuestOrderGainWindowAdButtonShow();
    void GuestOrderGainWindowAdButtonClicked();
    void OrderSystemRefreshOrderButtonShow();
    void OrderSystemRefreshOrderButtonClicked();
    void BiddingTaskAdButtonShow();
    void BiddingTaskAdButtonClicked();
    void MainPageResidentAdButtonClicked();
    void MainPageResidentAdReachedStage1();
    void MainPageResidentAdReachedStage2();
    void MainPageResidentAdReachedStage3();
    void MainPageResidentAdReachedStage4();
    void MainPageResidentAdReachedStage5();
    void SatisfactionFillsUpAdButtonShow();
    void SatisfactionFillsUpAdButtonClick();
    void MascotAdButtonShow();
    void MascotAdButtonClicked();
    void DevicePurchaseAdButtonShow();
    void DevicePurchaseAdButtonClicked();
    void HotSellButtonShow();
    void HotSellButtonClicked();
    void HuntGoButtonShow();
    void HuntGoButtonClicked();
    void HuntReviveButtonShow();
    void HuntReviveButtonClicked();

    // Rewarded-ad outcomes, sent by the ad service.
    void WatchAd(AdBtnPosEnum adBtnPosEnum);
    void WatchAdSucc(AdBtnPosEnum adBtnPosEnum);
    void WatchAdFail(AdBtnPosEnum adBtnPosEnum);

    // Story and tutorials.
    void LogPlotEvent(int id);
    void LogTutorialEvent(TutorialAnalysisKeyEnum key);
    void LogTutorialMascotCantPassEvent();
    void LogTutorial4Touch();
    void DebugTag(int i);

    // Diagnostics and feedback; the extra entry ("errMsg", "code", "content") stays with the sink.
    void ReportErrMsg(const std::string& errMsg);
    void ReportAdLoadErrMsg(int code);
    void ReportAdPlayErrMsg(int code);
    void FeedBack(const std::string& content);
    void ReportErrToServer(const std::string&, const std::string&) {}

private:
    // The name is copied into a kept buffer and the data is the kept default entry, so a fixed-name event
    // builds no text of its own.
    void Send(std::string_view eventName);
    void SendWithEntry(const std::string& eventName, const std::string& key, const std::string& value);
    // Sends the event only while the daily mark of `markKey` is unset, then sets it.
    void SendOncePerDay(std::string_view eventName, const char* markKey);
    void OnResidentAdRise();
    // The default entry with the current user id, refreshed in place.
    const EventData& KeptDefaultEventData();

    std::string eventName_;
    std::string markKey_;
    EventData defaultData_;
    bool sending_ = false;
};

}  // namespace game
