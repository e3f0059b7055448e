/*
 * Gathers compile-time constants by feature, with no state and no order of calls. Static constexpr
 * members are implicitly inline, so the header can be included in many sources without a separate
 * definition. The values are compiled into the code that uses them, so a change takes effect only
 * after those sources are rebuilt. Several constants belong together as lower and upper bounds,
 * weights or arrays of equal length, and need to be changed together.
 */
#pragma once
#include <array>
#include <cstdint>

#include "game/core/config/DevMode.h"
#include "game/core/config/OrderQualityEnum.h"

namespace game {

// The numbers the game tunes in code rather than in the tables; fixed for the whole run.
class GameConfig {
public:
    // Identity and build mode.
    static constexpr const char* version = "1.2.4";
    static constexpr const char* channel = "gp_vm";
    static constexpr DevMode devMode = DevMode::Prod;
    // Follows devMode at compile time: with Prod, IsDev() is false and IsProd() is true. With Test
    // both are false, so not being Dev does not mean being Prod.
    static constexpr bool IsDev() { return devMode == DevMode::Dev; }
    static constexpr bool IsProd() { return devMode == DevMode::Prod; }

    // Park, guests and praise.
    static constexpr float minPraise = 0;
    static constexpr float maxPraise = 100;
    static constexpr float autoAddPraiseIntervalDuration = 15;
    // At 1 per interval of 15, going from minPraise to maxPraise takes 100 steps, or 1500 in the
    // interval's unit.
    static constexpr float autoAddPraiseNum = 1;
    static constexpr float commonDeviceUseDuration = 1;
    static constexpr float storeCoinOverHeadShowRate = 0.1f;
    static constexpr int guestMaxLevel = 10;
    static constexpr int defaultGuestId = 60000;
    static constexpr float guestDefaultMoveSpeed = 1;
    static constexpr float gameTipsRandomTime1 = 180;
    static constexpr float gameTipsRandomTime2 = 360;
    static constexpr int maxGuestWithBadBehaviourNumAtTheSameTime = 2;
    static constexpr float badBehaviourDuration = 30;
    // Ten reductions of 3 use up the full badBehaviourDuration of 30.
    static constexpr float badBehaviourClickReduceDuration = 3;
    static constexpr float GetPublicityBubbleSpecifiedRate = 0.3f;
    static constexpr int maxEmojiNum = 10;
    static constexpr float guestWithEmojiOdd = 0.2f;
    static constexpr int maxSkiRingNum = 3;
    static constexpr float rockingHorsePlayTime = 10;
    static constexpr float snowSculptureLineDuration = 5;
    static constexpr float snowSculptureWatchDuration = 15;
    // These add up to 400, so they are relative weights and not percentages; the first is 100 /
    // 400, a quarter of the total.
    static constexpr std::array<int, 5> snowSculptureWatchNumWeight{100, 90, 80, 70, 60};
    static constexpr int snowSculptureMaxLevel = 10;
    static constexpr int treasureChestMaxLevel = 5;

    // Mascot.
    static constexpr int mascotClickCdSec = 30;
    static constexpr int mascotNodeLength = 5;
    static constexpr int mascotEveryDayWatchAdTime = 10;
    static constexpr int mascotProtectedAdRecoverClickTime = 30;

    // Offline income.
    static constexpr int64_t offlineStartShowWindowTime = 600;
    // Larger than offlineStartShowWindowTime, so an absence between 600 and 1800 passes the window
    // threshold but not this one.
    static constexpr int64_t offlineStartShowAdTime = 1800;
    static constexpr int offlineMaxProfitHourTime = 2;
    static constexpr int offlineAdProfitMutiples = 2;
    static constexpr int offlineGuestNumTimePoint1 = 600;
    // Two time points, kept in rising order, divide the time into three spans, as many as there
    // are offlineGuestNum values.
    static constexpr int offlineGuestNumTimePoint2 = 3600;
    // Despite the name, these three are fractions below 1 and not head counts, hence float.
    static constexpr float offlineGuestNum1 = 0.3f;
    static constexpr float offlineGuestNum2 = 0.5f;
    static constexpr float offlineGuestNum3 = 0.9f;

    // Ads and boosts.
    static constexpr int everyDaySeeAdMaxTime = 20;
    static constexpr float addCoinByAdMinCoefficient = 1;
    // Upper end of the range that starts at addCoinByAdMinCoefficient; keep it no smaller than
    // that.
    static constexpr float addCoinByAdMaxCoefficient = 20;
    static constexpr int addCoinByAdTimesEveryday = 3;
    static constexpr int residentAdButtonMaxClickTimesEveryDay = 10;
    static constexpr int firstFreeResidentDurationMin = 2;

    // Hot sell, school bus, guest bubbles, praise for an ad, money airplane and bidding.
    static constexpr int hotSellUnlockNeedExp = 120;
    static constexpr float hotSellSpeedMultiple = 3;
    static constexpr float hotSellShowGuestFullRate = 0.4f;
    static constexpr int hotSellCdSec = 300;
    static constexpr int hotSellProfitEqualMinute = 25;
    static constexpr int hotSellDuration = 60;
    static constexpr int hotSellEveryDayMaxTimes = 10;
    static constexpr int schoolGuestNeedExp = 64;
    static constexpr int schoolGuestAdCd = 300;
    static constexpr float schoolGuestAdGuestFullRate = 0.7f;
    static constexpr int schoolGuestNum = 40;
    static constexpr int schoolGuestAdTimesEveryDay = 10;
    static constexpr int guestBubbleWordInitWeight = 30;
    // Equal to guestBubbleWordInitWeight, so the two start out evenly weighted, 30 against 30.
    static constexpr int guestBubblePraiseValueInitWeight = 30;
    static constexpr int guestBubblePraiseValueAddWeightEachStar = 10;
    static constexpr int guestBubbleFixedAddPraiseValue = 3;
    static constexpr float guestBubbleGetCoinEqualMinute = 0.2f;
    static constexpr float noGuestBubbleOdds = 0.2f;
    static constexpr float oneGuestBubbleOdds = 0.1f;
    static constexpr float twoGuestBubbleOdds = 0.1f;
    static constexpr int guestBubbleMaxNumEachType = 3;
    static constexpr float GuestBubbleTipsForParkFullDuration = 5;
    static constexpr float GuestBubbleTipsForParkFullCdTime = 10;
    // Kept in rising order; the array type fixes the length at three.
    static constexpr std::array<float, 3> addPraiseBubbleAriseTime{60, 120, 9999};
    static constexpr int addPraiseBubbleMaxTimes = 33333;
    static constexpr float airPlaneFirstStartTimeAfterTutorial = 3;
    static constexpr float airPlaneEveryDayFirstStartTime = 5;
    static constexpr float airPlaneAriseTimeLowerBoundary = 8;
    // Closes the range opened by the lower boundary, 8 to 12; the lower value must not pass the
    // upper one.
    static constexpr float airPlaneAriseTimeUpperBoundary = 12;
    static constexpr float airPlaneCoefficientOfProfit = 23;
    static constexpr int airPlaneMaxClickNum = 30;
    static constexpr float airPlaneTotalFlyTime = 30;
    static constexpr float airPlaneSlowFlyDuringTime = 1;
    static constexpr int airPlaneEveryDayTimes = 6;
    // A float, unlike the other NeedExp values in this class, which are int.
    static constexpr float biddingTaskAriseNeedExp = 110;
    // The six happen times form three start and end pairs, 1 to 5, 30 to 60 and 60 to 90. In each
    // pair the start must not exceed the end.
    static constexpr float biddingTaskStartHappenTimeAfterTutorial = 1;
    static constexpr float biddingTaskEndHappenTimeAfterTutorial = 5;
    static constexpr float biddingTaskStartHappenTimeAfterLastFinished = 30;
    static constexpr float biddingTaskEndHappenTimeAfterLastFinished = 60;
    static constexpr float biddingTaskStartHappenTimeAfterEnterGame = 60;
    static constexpr float biddingTaskEndHappenTimeAfterEnterGame = 90;

    // Orders and materials.
    static constexpr int orderSystemUnlockNeedExp = 150;
    // Together with the material weight this makes 100, so the two read as 40 and 60 percent;
    // changing just one shifts both shares.
    static constexpr int orderSystemAdOrderWeight = 40;
    static constexpr int orderSystemMaterialOrderWeight = 60;
    // In the three-entry arrays of this group a fourth value does not compile, but a missing one
    // silently becomes 0. These weights add up to 230, so the first has a share of 100 / 230,
    // about 43 percent.
    static constexpr std::array<int, 3> orderSystemOrderQualityWeight{100, 80, 50};
    static constexpr std::array<int, 3> orderSystemMaxOrderNumInQuality{2, 4, 6};
    static constexpr std::array<int, 3> orderSystemUnlockOrderQualityNeedMaterialNum{1, 3, 5};
    static constexpr OrderQualityEnum orderSystemMaxQuality = OrderQualityEnum::Difficulty;
    // Pairs by index with the upper bounds below: 5 to 10, 15 to 20 and 30 to 50. Change both
    // arrays together and keep each lower value at or under its partner.
    static constexpr std::array<int, 3> orderSystemOrderTimeLowerBound{5, 15, 30};
    static constexpr std::array<int, 3> orderSystemOrderTimeUpperBound{10, 20, 50};
    // Each row adds up to 1, as in 0.5 + 0.3 + 0.2; keep that when changing a rate. The extra
    // outer braces are needed because std::array wraps a plain array, and without them the nested
    // rows do not compile.
    static constexpr std::array<std::array<float, 3>, 3> orderSystemMaterialTimeRate{
        {{1, 0, 0}, {0.7f, 0.3f, 0}, {0.5f, 0.3f, 0.2f}}};
    static constexpr float orderSystemRewardAdjustmentCoefficient = 1;
    static constexpr float orderSystemMultipleProfit = 1.5f;
    static constexpr int orderSystemAdOrderWatchedTimesEveryday = 5;
    // Equal to the upper bound, so the range holds the single value 30.
    static constexpr int orderSystemAdOrderRewardCoefficientLowerBound = 30;
    static constexpr int orderSystemAdOrderRewardCoefficientUpperBound = 30;
    static constexpr int orderSystemDeleteOrderTimesEveryday = 10;
    static constexpr int orderSystemGenerateNewOrderCd = 20;
    static constexpr int orderSystemGuestGetExp = 30;
    static constexpr int materialForcedRewardMaxTimesEveryDay = 5;

    // Tutorials and the treasure hunt.
    static constexpr int badBehaviourSoftTutorialMaxExp = 100;
    // By size, the NeedExp values of this class run 42, 54, 64, 110, 120, 150, 174 and 230. Moving
    // one past a neighbour changes the order in which growing experience reaches them.
    static constexpr int badBehaviourHardTutorialNeedExp = 54;
    static constexpr int quickUpdateTutorialNeedExp = 42;
    static constexpr int airPlaneTutorialNeedExp = 174;
    static constexpr int treasureHuntUnlockNeedExp = 230;
    static constexpr int treasureHuntFreeStartTimesUpperLimit = 3;
    static constexpr int treasureHuntFreeStartRecoverMinute = 30;
    static constexpr int treasureHuntFreeStartRecoverTimesEveryDay = 5;
    static constexpr int treasureHuntStartAdTimesEveryday = 5;
    static constexpr int treasureHuntLevelUpperLimit = 5;
};

}  // namespace game
