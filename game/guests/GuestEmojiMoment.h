#pragma once

namespace game {

// The moments of a visit that a guest's controllers announce on its moment event.
enum class GuestEmojiMoment : int {
    ProgressBar = -1,
    None = 0,
    Fall = 1,
    Quarrel = 2,
    SkiLowLineStart = 3,
    SkiLowLineEnd = 4,
    SkiLowStart = 5,
    SkiLowFinish = 6,
    SkiHighLineStart = 7,
    SkiHighLineEnd = 8,
    SkiHighStart = 9,
    SkiHighFinish = 10,
    EatFinish = 11,
    GoingEating = 12,
    PlayingMachine = 13,
    GoingPlayMachine = 14,
    ShoppingFinish = 15,
    GoingShopping = 16,
    SeeSnowSculpture = 17,
    SeeSnowSculptureComplete = 18,
    GoSeeSnowSculpture = 19,
};

}  // namespace game
