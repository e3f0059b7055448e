/*
 * Runs the order office in the park: its tap, its locked cover, its door and the couriers that
 * leave it. While locked, the normal view is hidden and a cover loaded on request is kept in
 * lockedZoneObj; the unlock effect later destroys that cover, and OnViewZoneScene brings the
 * normal view back. The cover's methods do nothing to the scene while that reference is empty, so
 * they can be called before it has loaded or after it is gone. Callbacks that outlive a call hold
 * a Ref to the zone and look it up again.
 */
#include "game/features/orders/orders/OrderSystemZone.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/time/TimeMgr.h"
#include "game/core/util/LogUtil.h"
#include "game/core/windows/WindowMgr.h"
#include "game/features/orders/OrdersServices.h"
#include "game/features/orders/orders/OrderSystemDataHandler.h"
#include "game/features/orders/orders/OrderSystemWindow.h"
#include "game/features/orders/orders/Postman.h"
#include "game/park/framework/ParkEffects.h"

namespace game {

namespace {

constexpr float kDoorOpenTime = 3;

void SetActive(const eng::Ref<eng::GameObject>& go, bool active) {
    if (eng::GameObject* object = go.Get()) object->SetActive(active);
}

eng::SpriteRenderer* FirstSprite(const eng::GameObject& go) {
    return go.GetComponentInChildren<eng::SpriteRenderer>(true);
}

}  // namespace

void OrderSystemZone::OnClick() {
    if (!OrderSystemDataHandler::Instance().IsUnlockOrderSystem()) return;
    // Listeners hear of the tap even when there is no window manager to open the board.
    onClick.Invoke();
    OrdersServices::Get().Analytics(OrdersAnalyticsEnum::OpenOrderSystemWindow);
    if (!WindowMgr::instance) return;
    WindowMgr::instance->ShowAsync<OrderSystemWindow>("OrderSystemWindow", [](OrderSystemWindow* window) {
        // If the window has already started and set itself up, this call returns at once.
        if (window) window->Init();
    });
}

void OrderSystemZone::SetNotLockZoneView() {
    SetActive(unLockZoneObj, false);
    eng::Ref<OrderSystemZone> self(this);
    OrdersServices::Get().LoadNotUnlockPrefab("NotUnLockOrderSystemZone", [self](eng::GameObject* cover) {
        OrderSystemZone* zone = self.Get();
        if (!zone) {
            // The zone went away during loading, so nobody else would own the cover.
            eng::Object::Destroy(cover);
            return;
        }
        // Attached without keeping its world position, then put at the zone's own origin.
        cover->transform().SetParent(&zone->transform(), false);
        cover->transform().SetLocalPosition({0, 0, 0});
        zone->lockedZoneObj = eng::Ref<eng::GameObject>(cover);
    });
}

// Runs in sequence: camera move, screen lock, build effect, complete, unlock. The lock is taken
// after the zone is found again, so the early return leaves nothing locked. In that case complete
// is not called.
void OrderSystemZone::UnLockAndViewEffect(std::function<void()> complete) {
    eng::Ref<OrderSystemZone> self(this);
    eng::Vector3 pos = transform().position();
    OrdersServices::Get().FocusByPos(pos, IOrdersServices::FocusBig, [self, pos, complete] {
        OrderSystemZone* zone = self.Get();
        if (!zone) return;
        OrdersServices::Get().LockFullScreen(5);
        OrdersServices::Get().PlayCommonBuildEffect(pos, zone, [complete] {
            // Called before the unlock, so what it starts begins while input is still blocked.
            if (complete) complete();
            OrdersServices::Get().UnlockFullScreen();
        });
    });
}

void OrderSystemZone::CreateCourierAndZoneState() {
    // Without a creation point the courier starts at the zone's own position.
    eng::Vector3 at = createPointObj ? createPointObj->position() : transform().position();
    OrdersServices::Get().CreateOnePostman(at, [](eng::GameObject* go) {
        if (auto* postman = go->GetComponent<Postman>()) postman->Init();
    });
    SwitchOpenDoor();
    if (TimeMgr::instance)
        TimeMgr::instance->DelayDo(kDoorOpenTime, [self = eng::Ref<OrderSystemZone>(this)] {
            if (OrderSystemZone* zone = self.Get()) zone->SwitchShutDoor();
        });
}

void OrderSystemZone::SwitchOpenDoor() {
    SetActive(shutDoorObj, false);
    SetActive(openDoorObj, true);
}

void OrderSystemZone::SwitchShutDoor() {
    SetActive(shutDoorObj, true);
    SetActive(openDoorObj, false);
}

// Changes just the first sprite found, not the whole hierarchy.
void OrderSystemZone::SetSortingLayer(const std::string& sortingLayer) {
    if (eng::SpriteRenderer* renderer = FirstSprite(gameObject())) renderer->sortingLayerName = sortingLayer;
}

void OrderSystemZone::SetNotUnlockObjSortingLayer(const std::string& sortingLayer) {
    eng::GameObject* cover = lockedZoneObj.Get();
    LogUtil::Log(std::string("locked cover: ") + (cover ? cover->name() : "none"));
    if (!cover) return;
    if (eng::SpriteRenderer* renderer = FirstSprite(*cover)) renderer->sortingLayerName = sortingLayer;
}

void OrderSystemZone::ResumeNotUnlockObjSortingLayer() {
    eng::GameObject* cover = lockedZoneObj.Get();
    if (!cover) {
        LogUtil::Log("ResumeNotUnlockObjSortingLayer error");
        return;
    }
    if (eng::SpriteRenderer* renderer = FirstSprite(*cover)) renderer->sortingLayerName = "Game";
}

void OrderSystemZone::OnZoneUnlockEffectComplete() {
    if (eng::GameObject* cover = lockedZoneObj.Get()) eng::Object::Destroy(cover);
    // Cleared at once, so later calls for the cover see none instead of an object being destroyed.
    lockedZoneObj = {};
}

void OrderSystemZone::OnViewZoneScene() { SetActive(unLockZoneObj, true); }

void OrderSystemZone::PlayGuardrailEffect() {
    if (eng::GameObject* cover = lockedZoneObj.Get()) ParkEffects::Get().PlayGuardrailEffect(*cover);
}

}  // namespace game
