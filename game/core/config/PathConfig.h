/*
 * Keeps the sprite folders as constants that callers put before a sprite's name. Every folder ends
 * in a slash, so the two join directly: itemImageLoadPath and a sprite named "Coin" give
 * "Texture/Item/Coin".
 */
#pragma once

namespace game {

// Folders of the interface sprites; a sprite's address is the folder followed by its name.
class PathConfig {
public:
    static constexpr const char* deviceUIImageLoadPath = "Texture/Device/";
    static constexpr const char* buildingUIImageLoadPath = "Texture/Building/";
    static constexpr const char* zoneUIImageLoadPath = "Texture/Zone/";
    static constexpr const char* PropertyIconImageLoadPath = "Texture/PropertyIcon/";
    // A separate folder from the one above, so an icon used in both places must be found in both.
    static constexpr const char* QuickUpdateBuildingPropertyIconImageLoadPath = "Texture/QuickUpdateBuildingPropertyIcon/";
    // The folder is ProfitState although the member speaks of praise.
    static constexpr const char* praiseImageLoadPath = "Texture/ProfitState/";
    static constexpr const char* guestHeadImageLoadPath = "Texture/GuestHead/";
    static constexpr const char* guestBodyImageLoadPath = "Texture/GuestBody/";
    static constexpr const char* itemImageLoadPath = "Texture/Item/";
    // This and the next two are folders as well, despite their singular names, so a sprite name
    // must still follow.
    static constexpr const char* residentAdMultipleImage = "Texture/ResidentAdMultipleImage/";
    static constexpr const char* biddingIconImage = "Texture/Bidding/";
    static constexpr const char* buttonImage = "Texture/Button/";
    static constexpr const char* gatherMaterialImagePath = "Texture/GatherMaterial/";
    static constexpr const char* congratulateGainPraise = "Texture/CongratulateGainPraise/";
    static constexpr const char* functionalCardIconPath = "Texture/FunctionalCard/";
    static constexpr const char* illustratedBookImgPath = "Texture/IllustratedBook/";
    static constexpr const char* treasureHuntAwardPath = "Texture/TreasureHuntAward/";
    static constexpr const char* evaluationSystemPath = "Texture/EvaluationSystem/";
};

}  // namespace game
