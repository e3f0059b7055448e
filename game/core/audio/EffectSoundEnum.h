/*
 * Numbers the short sounds and turns a number into the text that AudioMgr uses as load key and in
 * its warnings. The number is also the index into the name table, so the two lists must stay in
 * the same order.
 */
#pragma once
#include <array>
#include <string>

namespace game {

// The short sounds. A sound loaded by name is found at "Sound/" + its name + ".mp3".
enum class EffectSoundEnum {
    CommonClick = 0,
    Close = 1,
    GetResWhenFly = 2,
    GetResWhenFly1 = 3,
    UpgradeDevice = 4,
    UpgradeBuildingProperty = 5,
    // Has no clip field in AudioMgr's scene table, so it is loaded by name on first play, as are
    // the four from BusSound on.
    UpgradeBuildingPhase = 6,
    ClickMascot = 7,
    GetPraiseValue = 8,
    UnlockZone = 9,
    GetPraiseValuePhase = 10,
    NoEnoughResWhenUpgrade = 11,
    UnlockZoneHammer = 12,
    UnlockZoneFireWorks = 13,
    HotSellBigGuns = 14,
    TreasureHuntClickIce = 15,
    TreasureHuntBomb = 16,
    TreasureHuntGetStar = 17,
    TreasureHuntGetItem = 18,
    BusSound = 19,
    StudentSound = 20,
    Publicity = 21,
    EvaluationUpgrade = 22,
};

inline std::string NameOf(EffectSoundEnum sound) {
    // A new sound needs its name at the same position and a larger size here. A size raised
    // without a name would leave a null pointer, which must not become a std::string.
    static constexpr std::array<const char*, 23> names = {
        "CommonClick",          "Close",
        "GetResWhenFly",        "GetResWhenFly1",
        "UpgradeDevice",        "UpgradeBuildingProperty",
        "UpgradeBuildingPhase", "ClickMascot",
        "GetPraiseValue",       "UnlockZone",
        "GetPraiseValuePhase",  "NoEnoughResWhenUpgrade",
        "UnlockZoneHammer",     "UnlockZoneFireWorks",
        "HotSellBigGuns",       "TreasureHuntClickIce",
        "TreasureHuntBomb",     "TreasureHuntGetStar",
        "TreasureHuntGetItem",  "BusSound",
        "StudentSound",         "Publicity",
        "EvaluationUpgrade",
    };
    auto index = static_cast<size_t>(sound);
    // A value outside the table yields its number as text, so 23 gives "23". A negative value
    // turns into a huge index and takes the same branch.
    return index < names.size() ? names[index] : std::to_string(index);
}

}  // namespace game
