/*
 * Gives code one compile-time name per effect template, so that a template is requested, checked
 * and reported under the same text. The value, not the constant's name, builds the asset address,
 * and EffectContentChecker expects the template's root object to carry it too. The constants are
 * plain character pointers: comparing two of them compares addresses, so compare against a
 * std::string as the checker does.
 */
#pragma once

namespace game {

// The keys of the effect templates, loaded from "Effect/" + key + ".prefab".
struct EffectKeyEnum {
    static constexpr const char* zoneUnlock = "ZoneUnlock";
    // Shared by the unlock effect of a device and by the sparkle over upgraded devices, so both
    // draw on one pool.
    static constexpr const char* deviceUpgrade = "DeviceUpgrade";
    static constexpr const char* getCoin = "GetCoin";
    static constexpr const char* getPraiseStr = "GetPraiseStarEffect";
    static constexpr const char* getCoinTextEffect = "GetCoinTextEffect";
    static constexpr const char* getCoinTextEffect2 = "GetCoinTextEffect2";
    static constexpr const char* hotSellTextEffect = "HotSellCoinTextEffect";
    static constexpr const char* hotSellGuestCoin = "HotSellGuestCoinEffect";
    static constexpr const char* getPraiseStarEffect1 = "GetPraiseStarEffect1";
    static constexpr const char* getPraiseStarEffect2 = "GetPraiseStarEffect2";
    static constexpr const char* flyCoinOnUIEffect = "FlyCoinOnUIEffect";
    static constexpr const char* tutorialNew1Bubble = "TutorialNewer1BubbleAnim";
    static constexpr const char* reducePraiseValueTextEffect = "ReducePraiseValueTextEffect";
    static constexpr const char* buildingFiveStarEffect = "BuildingFiveStarEffect";
    static constexpr const char* skiFallSnow = "SkiFallSnow";
    static constexpr const char* flyManyCoinEffect = "FlyManyCoinEffect";
    static constexpr const char* skiTrail = "SkiTrail";
    // The value differs from the constant: the address becomes Effect/DeerCoin.prefab.
    static constexpr const char* AirplaneGetCoinEffect = "DeerCoin";
    static constexpr const char* birdEffect = "BirdEffect";
    static constexpr const char* snowDrop = "SnowDrop";
    // Loads Effect/Fish.prefab, and the checker looks for its jump animation by this root name.
    static constexpr const char* fishJump = "Fish";
    static constexpr const char* hotSellFullScreenSnowEffect = "HotSellFullScreenSnowEffect";
    static constexpr const char* hotSellTopBeltEffect = "HotSellTopBeltEffect";
    static constexpr const char* biddingWaiterLightEffect = "BiddingWaiterLightEffect";
    static constexpr const char* flyHuntGameGainEffect = "FlyHuntGameGainEffect";
    static constexpr const char* agreementEffect = "AgreementEffect";
    static constexpr const char* treasureHuntPassLevelViewCurAwardEffect = "TreasureHuntPassLevelViewCurAwardEffect";
    static constexpr const char* showTextEffect = "ShowTextEffect";
    static constexpr const char* deviceUpgradeTransformEffect = "DeviceUpgradeTransformEffect";
    static constexpr const char* unlockDeviceDropEffect = "UnlockDeviceDropEffect";
    static constexpr const char* flyPropertyImageEffect = "FlyPropertyImageEffect";
    static constexpr const char* getPublicityAndAirplaneEffect = "GetPublicityAndAirplaneEffect";
    // The suffix belongs to the asset's name and must stay while the template carries it.
    static constexpr const char* evaluationSystemUpgradeEffect = "EvaluationSystemUpgradeEffect_New";
    static constexpr const char* rightBottomButtonShowEffect = "RightBottomButtonShowEffect";
    // One template for three flights, which differ in the method EffectMgr calls on it.
    static constexpr const char* flyObjEffect = "FlyObjEffect";
};

}  // namespace game
