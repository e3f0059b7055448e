/*
 * Gives each counter of the daily store one fixed string, so that code reading it through GetData
 * and code writing it through SayData meet at the same map entry. The strings are saved with the
 * counters, so a changed string starts a new counter at the reader's default and leaves the old
 * value unread until the next reset. The values behind the keys are floats, and the reset empties
 * them all together.
 */
#pragma once

namespace game {

// The keys of the daily store.
class EveryDayStorageKey {
public:
    // Constant and string differ in the case of the first letter. The string is what the map
    // compares, so pass the constant rather than retyping its name.
    static constexpr const char* mascotRemainWatchAdTime = "MascotRemainWatchAdTime";
    static constexpr const char* addPraiseBubbleTodayTimes = "AddPraiseBubbleTodayTimes";
    // This string starts in lower case, unlike the two above; aligning it with them would lose the
    // count of the running day.
    static constexpr const char* addCoinByAdTimesToday = "addCoinByAdTimesToday";
    static constexpr const char* analysisShowBiddingInScene = "analysisShowBiddingInScene";
    static constexpr const char* analysisShowBiddingWindow = "analysisShowBiddingWindow";
    static constexpr const char* analysisChooseBiddingMan = "analysisChooseBiddingMan";
    static constexpr const char* analysisAriseGuestBubble = "analysisAriseGuestBubble";
    static constexpr const char* analysisClickGuestBubble = "analysisClickGuestBubble";
    static constexpr const char* analysisAriseRichManAirplane = "analysisAriseRichManAirplane";
    static constexpr const char* analysisClickRichManAirplane = "analysisClickRichManAirplane";
    static constexpr const char* orderSystemAdOrderWatchedTimesToday = "OrderSystemAdOrderWatchedTimesToday";
    static constexpr const char* analysisOpenHuntWindow = "analysisOpenHuntWindow";
    // Three independent counters; the store does not add them up.
    static constexpr const char* analysisCompleteHuntTimes_1 = "analysisCompleteHuntTimes_1";
    static constexpr const char* analysisCompleteHuntTimes_2 = "analysisCompleteHuntTimes_2";
    static constexpr const char* analysisCompleteHuntTimes_3 = "analysisCompleteHuntTimes_3";
    static constexpr const char* forcedRewardGlacierForestZoneMaterialTimes =
        "ForcedRewardGlacierForestZoneMaterialTimes";
    static constexpr const char* forcedRewardPolarIceFishingZoneMaterialTimes =
        "ForcedRewardPolarIceFishingZoneMaterialTimes";
    static constexpr const char* forcedRewardSnowMountainMineZoneMaterialTimes =
        "ForcedRewardSnowMountainMineZoneMaterialTimes";
    // Named like a yes or no, yet kept as a float like the rest, so reader and writer must agree
    // on the numbers they use.
    static constexpr const char* isOrderSystemUpdateToday = "IsOrderSystemUpdateToday";
    static constexpr const char* orderSystemDeleteOrderTimesToday = "OrderSystemDeleteOrderTimesToday";
    static constexpr const char* isFreeSchoolGuestUsed = "IsFreeSchoolGuestUsed";
    static constexpr const char* schoolGuestAdTimes = "SchoolGuestAdTimes";
    static constexpr const char* treasureHuntStartAdTimes = "TreasureHuntStartAdTimes";
    static constexpr const char* treasureHuntFreeStartRecoverTimesToday = "TreasureHuntFreeStartRecoverTimesToday";
    static constexpr const char* treasureHuntTimesToday = "TreasureHuntTimesToday";
    static constexpr const char* theBubbleNumOfAirplaneToday = "TheBubbleNumOfAirplaneToday";
    static constexpr const char* theLevelOfAirplaneToday = "TheLevelOfAirplaneToday";
    // Emptied with the whole map at the daily reset, although its name speaks only of a level.
    static constexpr const char* theTimesOfAirplaneThisLevel = "TheTimesOfAirplaneThisLevel";
    static constexpr const char* theLevelOfPublicityToday = "TheLevelOfPublicityToday";
    static constexpr const char* theBubbleNumOfPublicityToday = "TheBubbleNumOfPublicityToday";
    static constexpr const char* theTimesOfPublicityThisLevel = "TheTimesOfPublicityThisLevel";
    static constexpr const char* everyDayHotSellTimes = "EveryDayHotSellTimes";
    static constexpr const char* everyDaySeeAdMaxTime = "EveryDaySeeAdMaxTime";
};

}  // namespace game
