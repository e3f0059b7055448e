#pragma once
#include <functional>
#include <string>
#include <vector>

#include "game/core/config/PathConfig.h"

namespace eng {
class Image;
class SpriteRenderer;
}  // namespace eng

namespace game {

// Tests on park object, property and guest behaviour ids, the icon names of properties and zones, and the setters
// that put a sprite found by folder and name on an Image or a SpriteRenderer.
class CommonClassExtension {
public:
    using Complete = std::function<void()>;

    // 0 and 10100 count as zone ids.
    static bool IsZoneId(int id) { return id < 20000; }
    static bool IsBuilding(int deviceId) { return deviceId >= 20000 && deviceId <= 29999; }
    static bool IsDevice(int deviceId) { return deviceId >= 30000 && deviceId <= 39999; }
    static bool IsBuildingProperty(int propertyId) { return propertyId < 30000; }
    static bool IsDeviceProperty(int propertyId) { return propertyId >= 30000 && propertyId <= 39999; }
    static bool IsZoneProperty(int propertyId) { return propertyId >= 40001 && propertyId <= 44999; }
    static bool IsPublicProperty(int propertyId) { return propertyId > 44999; }

    // Objects whose guests' payments wait at the object until the player taps it.
    static bool ShouldStoreCoin(int deviceId);
    // Behaviours that count as a random step of an itinerary (everything but the fixed gate and exit steps).
    static bool IsRandomEvent(int behaviorType);
    static bool IsOnSnow(int behaviorEnum);
    static bool IsSkiEvent(int behaviorEnum);

    // The first pair whose id equals `id`, or null.
    template <class Pair>
    static const Pair* FindByPropertyId(const std::vector<Pair>& pairIdLevelList, int id) {
        for (const auto& pair : pairIdLevelList)
            if (pair.id == id) return &pair;
        return nullptr;
    }

    // Unlisted ids give "ceiling".
    static std::string GetPropertyIconName(int propertyId);
    // Unlisted ids give the empty text.
    static std::string GetZoneIconName(int zoneId);

    // Loads imgPath (".png" added) and, in a later frame, puts it on the target if that still exists (a missing
    // sprite arrives as the loader's placeholder), then calls complete. Nothing is cached: of two loads on one
    // target the one that completes last wins.
    static void SetSpriteAsyncByPath(eng::Image* img, const std::string& imgPath, Complete complete = {});
    static void SetSpriteAsyncByPath(eng::SpriteRenderer* img, const std::string& imgPath, Complete complete = {});

    // The sprite families; Target is eng::Image or eng::SpriteRenderer.
    template <class Target>
    static void SetGuestHeadSpriteAsync(Target* img, const std::string& guestHeadImgName) {
        SetSpriteAsyncByPath(img, PathConfig::guestHeadImageLoadPath + guestHeadImgName);
    }
    template <class Target>
    static void SetGuestBodySpriteAsync(Target* img, const std::string& guestBodyImgName) {
        SetSpriteAsyncByPath(img, PathConfig::guestBodyImageLoadPath + guestBodyImgName);
    }
    template <class Target>
    static void SetEvaluationSystemAsync(Target* img, const std::string& imgName) {
        SetSpriteAsyncByPath(img, PathConfig::evaluationSystemPath + imgName);
    }
    template <class Target>
    static void SetProfitSpriteAsync(Target* img, const std::string& praiseImgName) {
        SetSpriteAsyncByPath(img, PathConfig::praiseImageLoadPath + praiseImgName);
    }
    template <class Target>
    static void SetPropertySpriteAsync(Target* img, int propertyId) {
        SetSpriteAsyncByPath(img, PathConfig::PropertyIconImageLoadPath + ("icon_" + GetPropertyIconName(propertyId)));
    }
    template <class Target>
    static void SetQuickUpdateBuildingPropertySpriteAsync(Target* img, int propertyId) {
        SetSpriteAsyncByPath(img, PathConfig::QuickUpdateBuildingPropertyIconImageLoadPath +
                                      ("icon_" + GetPropertyIconName(propertyId)));
    }
    // An id without an icon gives the bare folder.
    template <class Target>
    static void SetZoneSpriteAsync(Target* img, int zoneId) {
        SetSpriteAsyncByPath(img, PathConfig::zoneUIImageLoadPath + GetZoneIconName(zoneId));
    }
    template <class Target>
    static void SetBuildingSpriteAsync(Target* img, const std::string& buildingImgName) {
        SetSpriteAsyncByPath(img, PathConfig::buildingUIImageLoadPath + buildingImgName);
    }
    template <class Target>
    static void SetDeviceSpriteAsync(Target* img, const std::string& deviceImgName) {
        SetSpriteAsyncByPath(img, PathConfig::deviceUIImageLoadPath + deviceImgName);
    }
    template <class Target>
    static void SetItemSpriteAsync(Target* img, const std::string& itemImgName) {
        SetSpriteAsyncByPath(img, PathConfig::itemImageLoadPath + itemImgName);
    }
    template <class Target>
    static void SetMaterialSpriteAsync(Target* img, const std::string& deviceImgName, Complete complete) {
        SetSpriteAsyncByPath(img, PathConfig::gatherMaterialImagePath + deviceImgName, std::move(complete));
    }
    template <class Target>
    static void SetFunctionalCardIconImage(Target* img, const std::string& iconImgName) {
        SetSpriteAsyncByPath(img, PathConfig::functionalCardIconPath + iconImgName);
    }
    template <class Target>
    static void SetIllustratedBookImage(Target* img, const std::string& imgName) {
        SetSpriteAsyncByPath(img, PathConfig::illustratedBookImgPath + imgName);
    }
    template <class Target>
    static void SetMultipleValueImage(Target* img, const std::string& multipleValueImage) {
        SetSpriteAsyncByPath(img, PathConfig::residentAdMultipleImage + multipleValueImage);
    }
    template <class Target>
    static void SetBiddingIconImage(Target* img, const std::string& biddingIconImage) {
        SetSpriteAsyncByPath(img, PathConfig::biddingIconImage + biddingIconImage);
    }
    template <class Target>
    static void SetButtonImage(Target* img, const std::string& buttonImage) {
        SetSpriteAsyncByPath(img, PathConfig::buttonImage + buttonImage);
    }
    template <class Target>
    static void SetCongratulateGainPraiseHeadIcon(Target* img, const std::string& iconName) {
        SetSpriteAsyncByPath(img, PathConfig::congratulateGainPraise + iconName);
    }
    template <class Target>
    static void SetTreasureHuntAwardIcon(Target* img, const std::string& iconName, Complete complete) {
        SetSpriteAsyncByPath(img, PathConfig::treasureHuntAwardPath + iconName, std::move(complete));
    }
};

}  // namespace game
