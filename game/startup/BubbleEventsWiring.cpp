/*
 * Connects the bubble events to the page, effects, ads, analytics, camera and scene objects
 * through one service object. Install registers that object and gives the guest code its two
 * bubble hooks. After that, each call looks up its target at the time of use, so a scene object
 * may come and go between calls. When such a target is absent, plain actions are skipped and
 * queries return a fallback.
 */
#include "game/startup/BubbleEventsWiring.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/assets/ObjPoolMgr.h"
#include "game/effects/BiddingWaiterLight.h"
#include "game/effects/EffectMgr.h"
#include "game/features/events/GuestBubbleMgr.h"
#include "game/guests/Guest.h"
#include "game/guests/GuestBehaviourMgr.h"
#include "game/guests/GuestGenMgr.h"
#include "game/guests/bubbles/GuestBubbleView.h"
#include "game/guests/bubbles/GuestBubbleWordView.h"
#include "game/park/camera/CameraFocusMgr.h"
#include "game/park/scene/GameSceneObjMgr.h"
#include "game/services/AdBtnPosEnum.h"
#include "game/services/AdMgr.h"
#include "game/services/AnalysisMgr.h"
#include "game/ui/AirplaneButton.h"
#include "game/ui/BubbleButtonBase.h"
#include "game/ui/DynamicBubbleVessel.h"
#include "game/ui/GameUI.h"
#include "game/ui/PraiseAndProfitStateMgr.h"

namespace game {

// The interface passes these choices as plain ints, and the methods below cast them straight to
// the enums. The numbers must therefore match, and renumbering either side stops the build here
// instead of selecting the wrong bubble, ad position or focus level.
static_assert(IBubbleEventServices::AdBiddingDouble == static_cast<int>(AdBtnPosEnum::BiddingDouble));
static_assert(IBubbleEventServices::AirplaneBubble == static_cast<int>(DynamicBubbleType::AirplaneBubble));
static_assert(IBubbleEventServices::PublicityBubble == static_cast<int>(DynamicBubbleType::PublicityBubble));
static_assert(IBubbleEventServices::AirplaneButton == static_cast<int>(DynamicBubbleType::AirplaneButton));
static_assert(IBubbleEventServices::FocusMiddle == static_cast<int>(FocusLevelEnum::Middle));
static_assert(IBubbleEventServices::FocusLevel10 == static_cast<int>(FocusLevelEnum::Level10));

void BubbleEventsWiring::Install() {
    // The services are registered before the guest hooks, so a bubble started through a hook
    // already finds them.
    BubbleEventServices::Set(std::make_shared<BubbleEventsWiring>());
    // The conversion from Guest to its IBubbleGuest base needs the full Guest type, which this
    // file includes. A null guest stays null.
    GuestBubbleMgr::bubbleGuestOf = [](Guest* guest) -> IBubbleGuest* { return guest; };
    GuestBehaviourMgr::Instance().SetBubbleSeam(
        [] { return GuestBubbleMgr::Instance().ShouldShowGuestBubbleWhenGenGuest(); },
        [](Guest* guest) { GuestBubbleMgr::Instance().StartGuestBubble(guest, {}); });
}

void BubbleEventsWiring::SetBubbleOutView(int sideBubble, bool isAnimation, bool isHide) {
    if (DynamicBubbleVessel* vessel = DynamicBubbleVessel::instance)
        vessel->SetBubbleOutView(static_cast<DynamicBubbleType>(sideBubble), isAnimation, isHide);
}

// Gives a default vector when the vessel, the bubble or its effect point is missing; the caller
// gets no other sign of it.
eng::Vector3 BubbleEventsWiring::GatherBubbleEffectPoint(int sideBubble) {
    DynamicBubbleVessel* vessel = DynamicBubbleVessel::instance;
    BubbleButtonBase* bubble = vessel ? vessel->GetBubbleObjByType(static_cast<DynamicBubbleType>(sideBubble)) : nullptr;
    if (!bubble || !bubble->effectPoint) return {};
    return bubble->effectPoint->position();
}

eng::Vector3 BubbleEventsWiring::WorldToLocalPos(eng::Vector3 worldPos) {
    // Without the UI there is nothing to convert with, so the world position comes back unchanged.
    if (!GameUI::instance) return worldPos;
    return GameUI::instance->WorldToLocalPos(worldPos);
}

void BubbleEventsWiring::AirplaneButtonInit() {
    if (AirplaneButton::instance) AirplaneButton::instance->Init();
}
void BubbleEventsWiring::AirplaneButtonPause() {
    if (AirplaneButton::instance) AirplaneButton::instance->PauseTimer();
}
void BubbleEventsWiring::AirplaneButtonContinue() {
    if (AirplaneButton::instance) AirplaneButton::instance->ContinueTimer();
}

void BubbleEventsWiring::ShowPraiseValueRiseEffect(eng::Vector3 localPos) {
    if (PraiseAndProfitStateMgr::instance) PraiseAndProfitStateMgr::instance->ShowPraiseValueRiseEffect(false, localPos);
}

void BubbleEventsWiring::PlayGetPublicityAndAirplaneEffect(eng::Vector3 from, eng::Vector3 to) {
    if (EffectMgr::instance) EffectMgr::instance->PlayGetPublicityAndAirplaneEffect(from, to, {});
}

void BubbleEventsWiring::PlayGetCoinTextEffect(eng::Vector3 pos, const BigNumber& coins, float multiple) {
    if (EffectMgr::instance) EffectMgr::instance->PlayGetCoinTextEffect(pos, coins, multiple);
}

void BubbleEventsWiring::PlayAirplaneGetCoinEffect(eng::Vector3 pos) {
    if (EffectMgr::instance) EffectMgr::instance->PlayAirplaneGetCoinEffect(pos);
}

void BubbleEventsWiring::PlayBiddingWaiterLightEffect(eng::Vector3 pos, ObjDone done) {
    if (!EffectMgr::instance) return;
    // Adapts the callback from the light component to its game object. A null light is passed on
    // as null, since taking its gameObject would dereference it.
    EffectMgr::instance->PlayBiddingWaiterLightEffect(
        pos, eng::Delegate<BiddingWaiterLight*>::Static("biddingLight", [done](BiddingWaiterLight* light) {
            if (done) done(light ? &light->gameObject() : nullptr);
        }));
}

void BubbleEventsWiring::PlayBiddingAgreementEffect(eng::Vector3 towards) {
    if (EffectMgr::instance) EffectMgr::instance->PlayBiddingAgreementEffect(towards, {});
}

void BubbleEventsWiring::PlayFlyCoinToCoinUIEffect(eng::Vector3 from) {
    if (EffectMgr::instance) EffectMgr::instance->PlayFlyCoinToCoinUIEffect(from, {}, {});
}

void BubbleEventsWiring::PlayFlyManyCoinEffect() {
    if (EffectMgr::instance) EffectMgr::instance->PlayFlyManyCoinEffect({});
}

void BubbleEventsWiring::WatchRewardAd(int adBtnPos, Action success, Action fail) {
    AdMgr::Instance().WatchRewardAd(static_cast<AdBtnPosEnum>(adBtnPos), std::move(success), std::move(fail));
}

void BubbleEventsWiring::Analytics(BubbleEventsAnalyticsEnum event) {
    auto& analysis = AnalysisMgr::Instance();
    switch (event) {
// Expands the event list into one case per name, each calling the AnalysisMgr method of the same
// name without arguments. An event added to the list therefore compiles only if AnalysisMgr has
// such a method.
#define X(n) \
    case BubbleEventsAnalyticsEnum::n: analysis.n(); return;
        BUBBLE_EVENTS_ANALYTICS_VALUES(X)
#undef X
    }
}

void BubbleEventsWiring::FocusByPos(eng::Vector3 pos, int focusLevel) {
    if (CameraFocusMgr::instance)
        CameraFocusMgr::instance->FocusByPos(pos, static_cast<FocusLevelEnum>(focusLevel), {}, FocusSpeedEnum::Normal);
}

void BubbleEventsWiring::GenAirplane(ObjDone done) {
    // `done` is moved only in the branch that uses the factory, so it is still intact in the
    // other, where null tells the caller that no airplane is coming.
    if (GameSceneObjMgr::instance)
        GameSceneObjMgr::instance->GenAirplane(std::move(done), false);
    else if (done)
        done(nullptr);
}

// Delivers a bubble view from the pool or, failing that, from the template. `done` receives null
// when there is no scene manager, no object or no view on the object.
void BubbleEventsWiring::GenOneCommonGuestBubble(ViewDone done) {
    if (!GameSceneObjMgr::instance) {
        if (done) done(nullptr);
        return;
    }
    // Shared by both sources so they end alike: an object without the view component is released
    // and reported as null, so the caller never gets an object it cannot use.
    auto handOn = [](eng::GameObject* obj, const ViewDone& done) {
        GuestBubbleView* view = obj ? obj->GetComponent<GuestBubbleView>() : nullptr;
        if (obj && !view) {
            eng::Log::Error("GuestBubble template has no GuestBubbleView");
            ObjPoolMgr::Release(obj);
        }
        if (done) done(view);
    };
    // From the pool made before play, at once; made from the template when there is none.
    if (ObjPoolMgr* pools = ObjPoolMgr::Instance())
        if (eng::GameObject* obj = pools->GetObj(GuestBubbleView::kPoolKey, &GameSceneObjMgr::instance->transform()))
            return handOn(obj, done);
    // The callback takes its own copy of handOn and ownership of `done`, so both remain valid
    // however late the object arrives.
    GameSceneObjMgr::instance->GenOneCommonGuestBubble(
        [handOn, done = std::move(done)](eng::GameObject* obj) { handOn(obj, done); });
}

void BubbleEventsWiring::ShowGuestWord(IBubbleGuest* guest, const std::string& text, float seconds) {
    // Goes from the interface to its component and then to the Guest on the same object, as the
    // word view needs the concrete type. A null at any step means no word is shown.
    eng::Component* owner = guest ? guest->BubbleGuestComponent() : nullptr;
    if (Guest* g = owner ? owner->gameObject().GetComponent<Guest>() : nullptr) GuestBubbleWordView::ShowOver(g, text, seconds);
}

// Writes `pos` only when it returns true; on false the caller's value is untouched.
bool BubbleEventsWiring::FirstSpawnPoint(eng::Vector3& pos) {
    GuestGenMgr* spawner = GuestGenMgr::instance;
    // The order matters: the empty check must come before the first element is read.
    if (!spawner || spawner->bornNodeList.empty() || !spawner->bornNodeList[0]) return false;
    pos = spawner->bornNodeList[0]->transform().position();
    return true;
}

void BubbleEventsWiring::GenGuestByPublicity(int num) {
    if (GuestGenMgr::instance) GuestGenMgr::instance->GenGuestByPublicity(num);
}

}  // namespace game
