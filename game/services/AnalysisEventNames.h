/*
 * Holds the fixed analytics event names as compile-time text and gathers them again in one array
 * that can be walked to prepare the events. AnalysisMgr passes the constants to its send methods,
 * so a constant's own name matters only to the code, while its string is what gets reported.
 * Adding an event takes three edits that belong together: the constant, its entry in `all` and the
 * array's size. Names put together while the game runs, such as those starting with WatchAd_ or
 * Plot_, are built in AnalysisMgr and have no entry here.
 */
#pragma once
#include <array>

namespace game {

// The analytics events with a fixed name. The publisher SDK's call for each is made once, at start-up, so sending
// one during play builds nothing.
struct AnalysisEventNames {
    // This one and the next seven, down to openHuntWindow, go through the once-a-day path of
    // AnalysisMgr, so their totals tell on how many days something happened, not how often.
    static constexpr const char* showBiddingInScene = "GamePlay_ShowBiddingInScene";
    static constexpr const char* showBiddingWindow = "GamePlay_ShowBiddingWindow";
    static constexpr const char* chooseBiddingMan = "GamePlay_ChooseBiddingMan";
    static constexpr const char* ariseGuestBubble = "GamePlay_AriseGuestBubble";
    static constexpr const char* clickGuestBubble = "GamePlay_ClickGuestBubble";
    static constexpr const char* ariseRichManAirplane = "GamePlay_AriseRichManAirplane";
    static constexpr const char* clickRichManAirplane = "GamePlay_ClickRichManAirplane";
    static constexpr const char* openHuntWindow = "GamePlay_OpenHuntWindow";
    // From here on AnalysisMgr sends the event at each call, with no daily mark.
    static constexpr const char* showOfflineProfitWindow = "GamePlay_ShowOfflineProfitWindow";
    static constexpr const char* clickEnterQuickUpdateButton = "GamePlay_ClickEnterQuickUpdateButton";
    // At 39 characters this is the longest length in the list, shared with
    // clickPublicityStartEventBubble. AnalysisMgr reserves 64 for its name buffer, so copying a
    // fixed name there needs no new memory.
    static constexpr const char* clickQuickUpdateBuildingButton = "GamePlay_ClickQuickUpdateBuildingButton";
    static constexpr const char* quickUpgradeSuccess = "GamePlay_QuickUpgradeSuccess";
    static constexpr const char* guestBadBehaviourHappen = "GamePlay_GuestBadBehaviourHappen";
    static constexpr const char* guestBadBehaviourClick = "GamePlay_GuestBadBehaviourClick";
    // The string stops at Succ, so searching the reports for the constant's full name finds
    // nothing.
    static constexpr const char* guestBadBehaviourSuccessEliminate = "GamePlay_GuestBadBehaviourSucc";
    static constexpr const char* manualUpdateGuestSuccess = "GamePlay_ManualUpdateGuestSuccess";
    // The 1 is part of the fixed name; no machine number is appended when it is sent.
    static constexpr const char* pickUpCoinFromVendingMachine1 = "GamePlay_PickUpCoinFromVendingMachine1";
    static constexpr const char* pickUpCoinFromLowSkiRoad = "GamePlay_PickUpCoinFromLowSkiRoad";
    static constexpr const char* pickUpPraiseValueFromMailBox = "GamePlay_PickUpPraiseValueFromMailBox";
    static constexpr const char* clickAirplaneGuestBubble = "GamePlay_ClickAirplaneGuestBubble";
    static constexpr const char* clickAirplaneStartEventBubble = "GamePlay_ClickAirplaneStartEventBubble";
    static constexpr const char* clickPublicityGuestBubble = "GamePlay_ClickPublicityGuestBubble";
    static constexpr const char* clickPublicityStartEventBubble = "GamePlay_ClickPublicityStartEventBubble";
    static constexpr const char* gatherMaterial = "GamePlay_GatherMaterial";
    static constexpr const char* rewardMaterials = "GamePlay_RewardMaterials";
    static constexpr const char* rewardSingleMaterial = "GamePlay_RewardSingleMaterial";
    static constexpr const char* completeOrder = "GamePlay_CompleteOrder";
    static constexpr const char* openOrderSystemWindow = "GamePlay_OpenOrderSystemWindow";
    static constexpr const char* deleteOrder = "GamePlay_DeleteOrder";
    // String and constant differ widely here: the reports show GamePlay_OrderToMaterial.
    static constexpr const char* orderMaterialNotEnoughGoToGatherMaterial = "GamePlay_OrderToMaterial";
    static constexpr const char* useHuntCardTimes = "GamePlay_UseHuntCardTimes";
    // Ad button events mostly come in pairs, one for the button appearing and one for the press,
    // so presses can be set against showings.
    static constexpr const char* offlineAdButtonShow = "Ad_OfflineAdButtonShow";
    static constexpr const char* offlineAdButtonClicked = "Ad_OfflineAdButtonClicked";
    static constexpr const char* schoolGuestAdButtonShow = "Ad_SchoolGuestAdButtonShow";
    static constexpr const char* schoolGuestAdButtonClicked = "Ad_SchoolGuestAdButtonClicked";
    // Both strings of this pair leave out the Gather and All of their constants.
    static constexpr const char* gatherMaterialAllCompleteButtonShow = "Ad_MaterialCompleteButtonShow";
    static constexpr const char* gatherMaterialAllCompleteButtonClicked = "Ad_MaterialCompleteButtonClicked";
    // This pair is reported as WaiterOrderFree, though the constants speak of the order system.
    static constexpr const char* orderSystemFreeOrderProceedOrderButtonShow = "Ad_WaiterOrderFreeButtonShow";
    static constexpr const char* orderSystemFreeOrderProceedOrderButtonClicked = "Ad_WaiterOrderFreeButtonClicked";
    // Button is shortened to Btn in the strings of this pair and of the refresh-order pair below,
    // but not in the constants.
    static constexpr const char* guestOrderGainWindowAdButtonShow = "Ad_GuestOrderGainWindowAdBtnShow";
    static constexpr const char* guestOrderGainWindowAdButtonClicked = "Ad_GuestOrderGainWindowAdBtnClicked";
    static constexpr const char* orderSystemRefreshOrderButtonShow = "Ad_OrderSystemRefreshOrderBtnShow";
    static constexpr const char* orderSystemRefreshOrderButtonClicked = "Ad_OrderSystemRefreshOrderBtnClicked";
    static constexpr const char* biddingTaskAdButtonShow = "Ad_BiddingTaskAdButtonShow";
    static constexpr const char* biddingTaskAdButtonClicked = "Ad_BiddingTaskAdButtonClicked";
    // Has no partner for the button being shown, so it can't be turned into a press rate from this
    // list alone.
    static constexpr const char* mainPageResidentAdButtonClicked = "Ad_MainPageResidentAdButtonClicked";
    // Stages 1 to 5 match the profit levels 1 to 5 in AnalysisMgr::OnResidentAdRise; a sixth would
    // need a constant and array entry here, and a method and a case there.
    static constexpr const char* mainPageResidentAdReachedStage1 = "Ad_MainPageResidentAdReachedStage1";
    static constexpr const char* mainPageResidentAdReachedStage2 = "Ad_MainPageResidentAdReachedStage2";
    static constexpr const char* mainPageResidentAdReachedStage3 = "Ad_MainPageResidentAdReachedStage3";
    static constexpr const char* mainPageResidentAdReachedStage4 = "Ad_MainPageResidentAdReachedStage4";
    static constexpr const char* mainPageResidentAdReachedStage5 = "Ad_MainPageResidentAdReachedStage5";
    static constexpr const char* satisfactionFillsUpAdButtonShow = "Ad_SatisfactionFillsUpAdButtonShow";
    // Ends in Click where the other ad buttons end in Clicked; the method in AnalysisMgr is
    // spelled the same way.
    static constexpr const char* satisfactionFillsUpAdButtonClick = "Ad_SatisfactionFillsUpAdButtonClick";
    static constexpr const char* mascotAdButtonShow = "Ad_MascotAdButtonShow";
    static constexpr const char* mascotAdButtonClicked = "Ad_MascotAdButtonClicked";
    static constexpr const char* devicePurchaseAdButtonShow = "Ad_DevicePurchaseAdButtonShow";
    static constexpr const char* devicePurchaseAdButtonClicked = "Ad_DevicePurchaseAdButtonClicked";
    static constexpr const char* hotSellButtonShow = "Ad_HotSellButtonShow";
    static constexpr const char* hotSellButtonClicked = "Ad_HotSellButtonClicked";
    static constexpr const char* huntGoButtonShow = "Ad_HuntGoButtonShow";
    static constexpr const char* huntGoButtonClicked = "Ad_HuntGoButtonClicked";
    static constexpr const char* huntReviveButtonShow = "Ad_HuntReviveButtonShow";
    static constexpr const char* huntReviveButtonClicked = "Ad_HuntReviveButtonClicked";
    // The two tutorial names carry neither the GamePlay_ nor the Ad_ prefix, so a filter on those
    // prefixes misses them.
    static constexpr const char* logTutorialMascotCantPassEvent = "tutorialMascotError";
    static constexpr const char* logTutorial4Touch = "tutorial4Touch";
    // The size is written out and has to match the entries. A 66th entry with the size left at 65
    // doesn't compile, but an entry too few does, and leaves a null pointer at the end for whoever
    // walks the array. A constant left out of the list can still be sent, so the compiler gives no
    // sign of the omission.
    static constexpr std::array<const char*, 65> all = {
        showBiddingInScene, showBiddingWindow, chooseBiddingMan, ariseGuestBubble, clickGuestBubble,
        ariseRichManAirplane, clickRichManAirplane, openHuntWindow, showOfflineProfitWindow,
        clickEnterQuickUpdateButton, clickQuickUpdateBuildingButton, quickUpgradeSuccess, guestBadBehaviourHappen,
        guestBadBehaviourClick, guestBadBehaviourSuccessEliminate, manualUpdateGuestSuccess,
        pickUpCoinFromVendingMachine1, pickUpCoinFromLowSkiRoad, pickUpPraiseValueFromMailBox,
        clickAirplaneGuestBubble, clickAirplaneStartEventBubble, clickPublicityGuestBubble,
        clickPublicityStartEventBubble, gatherMaterial, rewardMaterials, rewardSingleMaterial, completeOrder,
        openOrderSystemWindow, deleteOrder, orderMaterialNotEnoughGoToGatherMaterial, useHuntCardTimes,
        offlineAdButtonShow, offlineAdButtonClicked, schoolGuestAdButtonShow, schoolGuestAdButtonClicked,
        gatherMaterialAllCompleteButtonShow, gatherMaterialAllCompleteButtonClicked,
        orderSystemFreeOrderProceedOrderButtonShow, orderSystemFreeOrderProceedOrderButtonClicked,
        guestOrderGainWindowAdButtonShow, guestOrderGainWindowAdButtonClicked, orderSystemRefreshOrderButtonShow,
        orderSystemRefreshOrderButtonClicked, biddingTaskAdButtonShow, biddingTaskAdButtonClicked,
        mainPageResidentAdButtonClicked, mainPageResidentAdReachedStage1, mainPageResidentAdReachedStage2,
        mainPageResidentAdReachedStage3, mainPageResidentAdReachedStage4, mainPageResidentAdReachedStage5,
        satisfactionFillsUpAdButtonShow, satisfactionFillsUpAdButtonClick, mascotAdButtonShow, mascotAdButtonClicked,
        devicePurchaseAdButtonShow, devicePurchaseAdButtonClicked, hotSellButtonShow, hotSellButtonClicked,
        huntGoButtonShow, huntGoButtonClicked, huntReviveButtonShow, huntReviveButtonClicked,
        logTutorialMascotCantPassEvent, logTutorial4Touch
    };
};

}  // namespace game
