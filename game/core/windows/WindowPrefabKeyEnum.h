/*
 * Gives compile-time names to the strings that WindowMgr takes when it opens or preloads a window.
 * The string, not the constant's name, selects the template, so a constant can be renamed freely
 * while its value must change together with the template file. No two constants share a key. As
 * static constexpr members they need no definition in a source file.
 */
#pragma once

namespace game {

// The keys of the window templates; a window's template is "WindowPrefab/" + key + ".prefab".
class WindowPrefabKeyEnum {
public:
    // WindowMgr::ShowToast opens this key, giving "WindowPrefab/GameToast.prefab". The template
    // needs a GameToast component, or the text and duration are never passed on.
    static constexpr const char* toast = "GameToast";
    // The constant is plural but the key is singular.
    static constexpr const char* upgradeWindows = "UpgradeWindow";
    // The key carries a "Device" that the constant leaves out; buildingDetailWindow below is a
    // separate template.
    static constexpr const char* detailWindow = "DeviceDetailWindow";
    // Constant and key share no wording here: this loads "WindowPrefab/AddCoinByAdWindow.prefab",
    // so search for both when tracing its use.
    static constexpr const char* coinNotEnoughWindows = "AddCoinByAdWindow";
    // The constant shortens the first word, while the key spells it out.
    static constexpr const char* congUnlockZoneWindow = "CongratulateUnlockZoneWindow";
    // The one key that starts with a lower-case letter; correcting its case would ask for a
    // different template name.
    static constexpr const char* hotSellConfirmWindow = "hotSellConfirmWindow";
    static constexpr const char* testWindow = "TestWindow";
    static constexpr const char* buildingDetailWindow = "BuildingDetailWindow";
    static constexpr const char* addStarByAdWindow = "AddStarByAdWindow";
    static constexpr const char* guestWishWindow = "GuestWishWindow";
    static constexpr const char* congratulateGainPraiseWindow = "CongratulateGainPraiseWindow";
    static constexpr const char* mainSettingWindow = "MainSettingWindow";
    static constexpr const char* customerServiceWindow = "CustomerServiceWindow";
    static constexpr const char* languageSettingWindow = "LanguageSettingWindow";
    static constexpr const char* redemptionCodeWindow = "RedemptionCodeWindow";
    static constexpr const char* offlineProfitWindow = "OfflineProfitWindow";
    static constexpr const char* residentAdWindow = "ResidentAdWindow";
    static constexpr const char* mainTaskWindow = "MainTaskWindow";
    static constexpr const char* unlockNewGuestWindow = "UnlockNewGuestWindow";
    // This key is also the beginning of the next two. Keys are used whole, so the three name
    // separate templates.
    static constexpr const char* biddingWindow = "BiddingWindow";
    static constexpr const char* biddingWindowWait = "BiddingWindowWait";
    static constexpr const char* biddingWindowGather = "BiddingWindowGather";
    static constexpr const char* deviceMascotHandFlushWindow = "DeviceMascotHandFlushWindow";
    static constexpr const char* gatherMaterialWindow = "GatherMaterialWindow";
    static constexpr const char* warehouseWindow = "WarehouseWindow";
    static constexpr const char* orderSystemWindow = "OrderSystemWindow";
    static constexpr const char* guestUpgradeWindow = "GuestUpgradeWindow";
    static constexpr const char* schoolGuestAdWindow = "SchoolGuestAdWindow";
    // Ends in "Page" instead of "Window", as does treasureHuntTipsPage; the path is built the same
    // way.
    static constexpr const char* hotSellPage = "HotSellPage";
    static constexpr const char* hotSellFinishWindow = "HotSellFinishWindow";
    static constexpr const char* functionalCardWindow = "FunctionalCardWindow";
    static constexpr const char* illustratedBookWindow = "IllustratedBookWindow";
    static constexpr const char* ruleExplainWindow = "RuleExplainWindow";
    static constexpr const char* snowSculptureIllustratedBookWindow = "SnowSculptureIllustratedBookWindow";
    static constexpr const char* treasureHuntWindow = "TreasureHuntWindow";
    static constexpr const char* goTreasureHuntWindow = "GoTreasureHuntWindow";
    // Differs from snowSculptureIllustratedBookWindow only by "Content"; the guest pair below
    // follows the same pattern, so they are easy to mix up.
    static constexpr const char* snowSculptureIllustratedBookContentWindow = "SnowSculptureIllustratedBookContentWindow";
    static constexpr const char* guestIllustratedBookWindow = "GuestIllustratedBookWindow";
    static constexpr const char* guestIllustratedBookContentWindow = "GuestIllustratedBookContentWindow";
    static constexpr const char* treasureHuntTipsPage = "TreasureHuntTipsPage";
    static constexpr const char* treasureHuntGameLoseWindow = "TreasureHuntGameLoseWindow";
    static constexpr const char* treasureHuntViewAllGetAwardWindow = "TreasureHuntViewAllGetAwardWindow";
    static constexpr const char* treasureHuntSnowSculptureResolveWindow = "TreasureHuntSnowSculptureResolveWindow";
    static constexpr const char* functionalCardIntroduceWindow = "FunctionalCardIntroduceWindow";
    static constexpr const char* gameDataResetConfirmWindow = "GameDataResetConfirmWindow";
    static constexpr const char* publicityWindow = "PublicityWindow";
    // Its maximum-level counterpart below has its own template and must be opened by its own key.
    static constexpr const char* evaluationSystemWindow = "EvaluationSystemWindow";
    static constexpr const char* evaluationSystemMaxLevelWindow = "EvaluationSystemMaxLevelWindow";
};

}  // namespace game
