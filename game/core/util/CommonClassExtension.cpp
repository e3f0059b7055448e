/*
 * Answers questions about object, behaviour and property ids, and loads sprites onto UI images and
 * sprite renderers. The id functions keep no state, and each has a set answer for ids outside its
 * list. Both SetSpriteAsyncByPath overloads go through one template, which asks GameAssetsMgr for
 * the sprite and applies it in a callback; without a manager the same callback is posted to the
 * CompletionQueue with a null sprite.
 */
#include "game/core/util/CommonClassExtension.h"

#include "engine/core/CompletionQueue.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/core/assets/GameAssetsMgr.h"
#include "game/core/config/GuestBehaviorEnum.h"
#include "game/core/util/PropertyIdEnum.h"
#include "game/core/util/parkObjIdEnum.h"

namespace game {
namespace {

// Behaviour ids arrive as plain ints; being constexpr lets the result serve as a case label in
// IsOnSnow.
constexpr int Kind(GuestBehaviorEnum kind) { return static_cast<int>(kind); }

template <class Target>
void SetSpriteOn(Target* img, const std::string& imgPath, CommonClassExtension::Complete complete) {
    // The load ends after this call has returned, when the target may be destroyed, so the
    // callback holds a Ref and asks it again instead of keeping the raw pointer.
    eng::Ref<Target> target(img);
    auto done = [target, complete](GameAssetsMgr::SpritePtr sprite) {
        if (Target* alive = target.Get()) alive->sprite = std::move(sprite);
        // Runs even when the target is gone, so code waiting for the load still continues. The
        // test is needed because calling an empty std::function throws.
        if (complete) complete();
    };
    GameAssetsMgr* assets = GameAssetsMgr::Instance();
    if (!assets) {
        eng::Log::Error("GameAssetsMgr missing; sprite not loaded: " + imgPath);
        // Posted, not called directly, so that complete does not run inside the caller's own call.
        // The null sprite replaces whatever sprite the target had.
        eng::CompletionQueue::Post([done] { done(nullptr); });
        return;
    }
    assets->GetImg(imgPath, std::move(done));
}

}  // namespace

// The overloads exist so that the template, which needs the full Image and SpriteRenderer types,
// can stay here while the header only forward-declares them.
void CommonClassExtension::SetSpriteAsyncByPath(eng::Image* img, const std::string& imgPath, Complete complete) {
    SetSpriteOn(img, imgPath, std::move(complete));
}

void CommonClassExtension::SetSpriteAsyncByPath(eng::SpriteRenderer* img, const std::string& imgPath,
                                                Complete complete) {
    SetSpriteOn(img, imgPath, std::move(complete));
}

// An object's payments are held only if it has a case here; a new kind of object gives false until
// it is added.
bool CommonClassExtension::ShouldStoreCoin(int deviceId) {
    switch (static_cast<parkObjIdEnum>(deviceId)) {
        case parkObjIdEnum::BuildingSkiLowBelt:
        case parkObjIdEnum::BuildingSkiHigh:
        case parkObjIdEnum::BuildingSnowSculpture:
        case parkObjIdEnum::WestFoodShop:
        case parkObjIdEnum::ChineseFoodShop:
        case parkObjIdEnum::DrinkShop:
        case parkObjIdEnum::DessertsShop:
        case parkObjIdEnum::VendingMachine1:
        case parkObjIdEnum::VendingMachine2: return true;
        default: return false;
    }
}

// Tests by exclusion, so a behaviour added to the enum counts as random, as Fall does now, unless
// it is named here.
bool CommonClassExtension::IsRandomEvent(int behaviorType) {
    return behaviorType != Kind(GuestBehaviorEnum::TicketOffice) &&
           behaviorType != Kind(GuestBehaviorEnum::LeasingOffice) &&
           behaviorType != Kind(GuestBehaviorEnum::LeavePark) &&
           behaviorType != Kind(GuestBehaviorEnum::FinalLeaveAndComplete);
}

// Works the other way round from IsRandomEvent: a behaviour not listed counts as off the snow.
bool CommonClassExtension::IsOnSnow(int behaviorEnum) {
    switch (behaviorEnum) {
        case Kind(GuestBehaviorEnum::SkiLow):
        case Kind(GuestBehaviorEnum::SkiHigh):
        case Kind(GuestBehaviorEnum::DoSkiingLow):
        case Kind(GuestBehaviorEnum::SnowSculpture):
        case Kind(GuestBehaviorEnum::EasyPlay):
        case Kind(GuestBehaviorEnum::SnowRing):
        case Kind(GuestBehaviorEnum::Fall): return true;
        default: return false;
    }
}

// Narrower than IsOnSnow: DoSkiingLow is on snow but is not a ski event.
bool CommonClassExtension::IsSkiEvent(int behaviorEnum) {
    return behaviorEnum == Kind(GuestBehaviorEnum::SkiLow) || behaviorEnum == Kind(GuestBehaviorEnum::SkiHigh);
}

// Gives only the middle of a path. The property setters put their folder and icon_ in front, so
// LineNum loads icon_queue, and several properties may share one picture.
std::string CommonClassExtension::GetPropertyIconName(int propertyId) {
    using P = PropertyIdEnum;
    switch (static_cast<P>(propertyId)) {
        case P::LineDuration:
        case P::LeaseDuration:
        case P::PublicGenGuestSpeed:
        case P::CommonUseDuration: return "queue_speed";
        case P::LineNum:
        case P::LeaseLineNum: return "queue";
        case P::ParkContainNum:
        case P::SnowSculptureGuestNum:
        case P::PlaySnowZoneSkiRingNum:
        case P::PublicParkContainGuestNum: return "number";
        case P::BeltSpeed: return "conveyor_speed";
        case P::BeltGuestNum: return "conveyor";
        case P::BeltGuestUnitPrice:
        case P::CableGuestUnitPrice:
        case P::SnowSculptureTickedPrice:
        case P::PlaySnowZonePrice:
        case P::TicketPriceIncreasePercent:
        case P::SellPrice:
        case P::IncreaseLeasePrice:
        case P::ZoneProvideTicketPrice:
        case P::PublicTicketPrice:
        case P::PublicLeasePrice: return "unit_price";
        case P::BeltGuestMaxStoreCoin:
        case P::CableMaxStoreCoin:
        case P::SnowSculptureStoreCoin:
        case P::MaxStoreCoin:
        case P::MaxStorePraiseValue:
        // DeviceNum takes the storage picture of the store limits, not the number picture of the
        // guest counts.
        case P::DeviceNum: return "storage";
        case P::CableCarSpeed: return "cable car_speed";
        case P::CableNum: return "cable_car";
        case P::NeedExp: return "prompt";
        case P::EnoughExp: return "prompt2";
        case P::GetExp: return "experience";
        default: return "ceiling";
    }
}

// SetZoneSpriteAsync appends this straight to its folder, without the icon_ prefix of the property
// icons. The capitals are part of the file name and matter where file names are case-sensitive.
std::string CommonClassExtension::GetZoneIconName(int zoneId) {
    switch (static_cast<parkObjIdEnum>(zoneId)) {
        case parkObjIdEnum::InitZone: return "ticket";
        case parkObjIdEnum::SkiLowZone: return "primary_Ski";
        case parkObjIdEnum::SkiHighZone: return "senior_Ski";
        case parkObjIdEnum::FoodZone: return "catering";
        case parkObjIdEnum::PlayZone: return "video_games";
        case parkObjIdEnum::ShoppingZone: return "shopping";
        case parkObjIdEnum::SnowSculptureZone: return "sculpture1";
        case parkObjIdEnum::PlaySnowZone: return "Snowmen";
        default: return "";
    }
}

}  // namespace game
