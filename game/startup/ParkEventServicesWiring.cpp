/*
 * Serves the park events (hot sell, school guests, star and resident buttons) with the rest of the
 * game behind the IParkEventServices interface. Install registers one shared instance, and each
 * call forwards to the manager that exists at that moment. Where a manager is missing, plain
 * commands do nothing, camera moves and the upgrade effect report completion at once, and the air
 * ball and bus requests deliver null. Bubble visibility and the two screen effects go through the
 * small helpers at the top.
 */
#include "game/startup/ParkEventServicesWiring.h"

#include <map>
#include <memory>

#include "engine/core/GameObject.h"
#include "game/core/util/LogUtil.h"
#include "game/effects/EffectMgr.h"
#include "game/effects/HotSellFullScreenSnowEffect.h"
#include "game/effects/HotSellOverlayEffect.h"
#include "game/effects/HotSellTopBeltEffect.h"
#include "game/features/events/ParkEventServices.h"
#include "game/features/events/hotsell/HotSellAirBall.h"
#include "game/guests/GuestGenMgr.h"
#include "game/park/camera/CameraFocusMgr.h"
#include "game/park/scene/GameSceneObjMgr.h"
#include "game/park/zones/MainZoneMgr.h"
#include "game/park/zones/lease/LeaseZoneMgr.h"
#include "game/services/AdBtnPosEnum.h"
#include "game/services/AdMgr.h"
#include "game/services/AnalysisMgr.h"
#include "game/ui/GameUI.h"
#include "game/ui/ResidentAdButton.h"
#include "game/ui/SchoolGuestBubble.h"
#include "game/ui/StarBubble.h"

namespace game {
namespace {

// Adapts a callback that wants a GameObject to the typed delegate the effect service calls. A null
// effect is passed on as null rather than dropped, so the receiver must test for it. The callback
// is captured by value because it is called after this function has returned.
template <class Effect>
eng::Delegate<Effect*> HandTo(IParkEventServices::ObjDone arrived) {
    return eng::Delegate<Effect*>::Static("ParkEventServices.ScreenEffect", [arrived](Effect* effect) {
        if (arrived) arrived(effect ? &effect->gameObject() : nullptr);
    });
}

// Takes the base class so the school and star bubbles share one path; a bubble missing from the
// page is ignored.
void ShowBubble(EventBubbleBase* bubble, bool shown) {
    if (!bubble) return;
    if (shown)
        bubble->ShowBubble();
    else
        bubble->HideBubble();
}

}  // namespace

void ParkEventServicesWiring::Install() { ParkEventServices::Install(std::make_shared<ParkEventServicesWiring>()); }

void ParkEventServicesWiring::WatchRewardAd(int adBtnPos, Action success, Action fail) {
    AdMgr::Instance().WatchRewardAd(static_cast<AdBtnPosEnum>(adBtnPos), std::move(success), std::move(fail));
}

void ParkEventServicesWiring::Analytics(const std::string& event) {
    using Report = void (AnalysisMgr::*)();
    // Built once, on the first call, and maps each event name to the AnalysisMgr method that
    // reports it. The lookup is by exact spelling: the first two click events end in "Clicked",
    // the satisfaction one in "Click". A new event needs an entry here, as a name alone compiles
    // but is not reported.
    static const std::map<std::string, Report> reports = {
        {"HotSellButtonShow", &AnalysisMgr::HotSellButtonShow},
        {"HotSellButtonClicked", &AnalysisMgr::HotSellButtonClicked},
        {"SchoolGuestAdButtonShow", &AnalysisMgr::SchoolGuestAdButtonShow},
        {"SchoolGuestAdButtonClicked", &AnalysisMgr::SchoolGuestAdButtonClicked},
        {"SatisfactionFillsUpAdButtonShow", &AnalysisMgr::SatisfactionFillsUpAdButtonShow},
        {"SatisfactionFillsUpAdButtonClick", &AnalysisMgr::SatisfactionFillsUpAdButtonClick},
    };
    auto found = reports.find(event);
    // An unknown name is logged and dropped, so a misspelt event does not stop the feature that
    // sent it.
    if (found == reports.end()) {
        LogUtil::LogErr("unknown analytics event " + event);
        return;
    }
    (AnalysisMgr::Instance().*(found->second))();
}

void ParkEventServicesWiring::CreateHotSellAirBall(ObjDone made) {
    // Without a factory the caller still gets its answer, a null object, and can end its wait. The
    // bus request below does the same.
    if (GameSceneObjMgr* factory = GameSceneObjMgr::instance)
        factory->CreateOneHotSellAirBall(HotSellAirBall::kPoolKey, std::move(made));
    else if (made)
        made(nullptr);
}

void ParkEventServicesWiring::CreateSchoolBus(ObjDone made) {
    if (GameSceneObjMgr* factory = GameSceneObjMgr::instance)
        factory->CreateOneSchoolBus(std::move(made));
    else if (made)
        made(nullptr);
}

float ParkEventServicesWiring::GetGuestFullRate() {
    // Without the main zone the park counts as empty, rate 0.
    return MainZoneMgr::instance ? MainZoneMgr::instance->GetGuestFullRate() : 0;
}

void ParkEventServicesWiring::GenerateGuestBurst(int count) {
    if (GuestGenMgr::instance) GuestGenMgr::instance->GenerateGuestByHotSell(count);
}

void ParkEventServicesWiring::GenerateSchoolGuest(eng::Vector3 pos) {
    if (GuestGenMgr::instance) GuestGenMgr::instance->GenerateSchoolGuest(pos);
}

void ParkEventServicesWiring::FocusByParkObjId(int parkObjId, Action arrived) {
    // With no camera the arrival is reported at once, so steps that follow the move still run.
    // This holds for the two position-based moves below as well.
    if (CameraFocusMgr::instance)
        CameraFocusMgr::instance->FocusByParkObjId(parkObjId, std::move(arrived), FocusLevelEnum::DoNotChange);
    else if (arrived)
        arrived();
}

void ParkEventServicesWiring::FocusByPos(eng::Vector3 pos, Action arrived) {
    if (CameraFocusMgr::instance)
        CameraFocusMgr::instance->FocusByPos(pos, FocusLevelEnum::DoNotChange, std::move(arrived));
    else if (arrived)
        arrived();
}

void ParkEventServicesWiring::FocusByPosMiddle(eng::Vector3 pos, Action arrived) {
    if (CameraFocusMgr::instance)
        CameraFocusMgr::instance->FocusByPos(pos, FocusLevelEnum::Middle, std::move(arrived));
    else if (arrived)
        arrived();
}

eng::Vector3 ParkEventServicesWiring::GetLeaseCounterPos() {
    LeaseZoneMgr* lease = LeaseZoneMgr::instance;
    // The lease zone can exist before its counter does, so both are checked. The zero vector
    // stands for "no counter" and cannot be told from a counter placed at the origin.
    return lease && lease->counter ? lease->counter->transform().position() : eng::Vector3{};
}

void ParkEventServicesWiring::LockFullScreen(float seconds) {
    if (GameUI::instance) GameUI::instance->LockFullScreen(seconds);
}

void ParkEventServicesWiring::UnlockFullScreen() {
    if (GameUI::instance) GameUI::instance->UnlockFullScreen();
}

void ParkEventServicesWiring::InitSchoolBubble() {
    if (SchoolGuestBubble::instance) SchoolGuestBubble::instance->Init();
}

void ParkEventServicesWiring::ShowSchoolBubble(bool shown) { ShowBubble(SchoolGuestBubble::instance, shown); }

void ParkEventServicesWiring::InitStarBubble() {
    if (StarBubble::instance) StarBubble::instance->Init();
}

void ParkEventServicesWiring::ShowStarBubble(bool shown) { ShowBubble(StarBubble::instance, shown); }

void ParkEventServicesWiring::ShowResidentButton(bool shown) {
    ResidentAdButton* button = ResidentAdButton::instance;
    if (!button) return;
    // The object is activated before Init runs, so Init works on an active button. Hiding only
    // deactivates it, and each later showing runs Init again.
    button->gameObject().SetActive(shown);
    if (shown) button->Init();
}

void ParkEventServicesWiring::PlayHotSellScreenEffects(ObjDone snowArrived, ObjDone beltArrived) {
    EffectMgr* effects = EffectMgr::instance;
    // Without an effect service neither callback is called, so the caller must not wait for the
    // snow or the belt to arrive.
    if (!effects) return;
    // The two effects are requested independently, each with its own callback, so the caller
    // should not rely on which arrives first.
    effects->PlayHotSellFullScreenSnowEffect(HandTo<HotSellFullScreenSnowEffect>(std::move(snowArrived)));
    effects->PlayHotSellTopBeltEffect(HandTo<HotSellTopBeltEffect>(std::move(beltArrived)));
}

void ParkEventServicesWiring::StopHotSellScreenEffect(eng::GameObject* effect) {
    // Accepts the object handed out by PlayHotSellScreenEffects; null, or an object without the
    // overlay component, is ignored.
    if (auto* overlay = effect ? effect->GetComponent<HotSellOverlayEffect>() : nullptr) overlay->Stop();
}

void ParkEventServicesWiring::PlayHotSellDeviceCoinEffects() {
    if (EffectMgr::instance) EffectMgr::instance->PlayHotSellAllDeviceAndBuildingCoinEffect();
}

void ParkEventServicesWiring::RemoveHotSellDeviceCoinEffects() {
    if (EffectMgr::instance) EffectMgr::instance->RemoveAllHotSellAllDeviceAndBuildingCoinEffect();
}

void ParkEventServicesWiring::PlayAllDeviceAndBuildingUpgradeEffect(Action complete) {
    // As with the camera moves, the completion is moved into the service or, without one, run here
    // at once.
    if (EffectMgr::instance)
        EffectMgr::instance->PlayAllDeviceAndBuildingUpgradeEffect(
            eng::Delegate<>::Static("ParkEventServices.UpgradeEffect", std::move(complete)));
    else if (complete)
        complete();
}

void ParkEventServicesWiring::PlayFlyCoinToCoinUIEffect(eng::Vector3 fromPos) {
    // The completion slot is left empty, so the events get no word when the coin lands.
    if (EffectMgr::instance) EffectMgr::instance->PlayFlyCoinToCoinUIEffect(fromPos, {}, {});
}

void ParkEventServicesWiring::PlayFlyManyCoinEffect() {
    if (EffectMgr::instance) EffectMgr::instance->PlayFlyManyCoinEffect({});
}

}  // namespace game
