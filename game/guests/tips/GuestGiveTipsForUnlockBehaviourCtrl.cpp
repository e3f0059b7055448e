/*
 * Runs one visit of a guest who brings an unlock hint. After the walk, MoveComplete asks the wish
 * manager for a wish and either sends the guest off or keeps a copy and calls StartWaitForClick,
 * which asks for a bubble and switches the guest to the click-waiting state. The tap comes back
 * through OnTap, which ends the behaviour, tells the manager and opens the window on the stored
 * wish.
 */
#include "game/guests/tips/GuestGiveTipsForUnlockBehaviourCtrl.h"

#include "game/core/assets/ObjPoolMgr.h"
#include "game/core/events/EventMgr.h"
#include "game/core/util/LogUtil.h"
#include "game/core/windows/WindowMgr.h"
#include "game/core/windows/WindowPrefabKeyEnum.h"
#include "game/guests/Guest.h"
#include "game/guests/GuestGiveTipsUnlockMgr.h"
#include "game/guests/states/GuestStandAndWaitForClickData.h"
#include "game/park/scene/GameSceneObjMgr.h"
#include "game/park/zones/ticket/TicketZoneMgr.h"
#include "game/ui/windows/GuestWishWindow.h"

namespace game {

namespace {

// Log lines of ordinary play, made once, so writing them costs no memory.
const std::string kCannotPayLine = "想提示 但是不够钱，这里要离开了";

}  // namespace

void GuestGiveTipsForUnlockBehaviourCtrl::EnterBehaviour() {
    GuestBehaviourCtrlBase::EnterBehaviour();
    TicketZoneMgr* zone = TicketZoneMgr::instance;
    WalkToNode(zone, zone ? zone->GetGuestTipsBehaviourStandPoint() : nullptr,
               Later(&GuestGiveTipsForUnlockBehaviourCtrl::MoveComplete));
}

void GuestGiveTipsForUnlockBehaviourCtrl::ExitBehaviour() {
    GuestBehaviourCtrlBase::ExitBehaviour();
    // Covers an exit without a tap; after a tap the bubble is gone already and this does nothing.
    RemoveBubble();
}

void GuestGiveTipsForUnlockBehaviourCtrl::MoveComplete() {
    const GameGuestGiveTipsUnlockData* wish = GuestGiveTipsUnlockMgr::Instance().TryGetTipsUnlockDataForGuestBehaviour();
    if (!wish) {
        LogUtil::LogWarn("顾客获取提示数据为null");
        LeaveWithoutTips();
        return;
    }
    if (!wish->ShouldShowTips()) {
        LogUtil::Log(kCannotPayLine);
        LeaveWithoutTips();
        return;
    }
    // A copy is kept because the tap may come much later, and the window must show the wish that
    // was chosen here.
    tipsUnlockData = *wish;
    StartWaitForClick();
}

void GuestGiveTipsForUnlockBehaviourCtrl::LeaveWithoutTips() {
    // The manager is told on this path too, not just after a tap, so that it does not go on
    // waiting for this guest.
    GuestGiveTipsUnlockMgr::Instance().OnTipsComplete();
    Complete();
}

void GuestGiveTipsForUnlockBehaviourCtrl::StartWaitForClick() {
    // The callback may run after this behaviour is gone, so it holds a weak pointer and uses its
    // members only once the lock has succeeded.
    std::weak_ptr<GuestBehaviourCtrlBase> weak = shared_from_this();
    auto place = [weak, life = life(), this](eng::GameObject* obj) {
        auto self = weak.lock();
        if (!obj) return;
        auto* tips = obj->GetComponent<GuestBubbleTipsForUnlock>();
        // A bubble arriving after the guest stopped waiting goes at once.
        if (!tips || !self || !self->AliveIn(life) || !self->isActive || bubble) {
            ObjPoolMgr::Release(obj);
            return;
        }
        tips->Init();
        obj->transform().SetParent(&_guest->transform(), false);
        obj->transform().SetLocalPosition(_guest->GetOverHeadLocalPos());
        bubble = tips;
    };
    // From the pool made before play, at once; made from the template when there is none.
    ObjPoolMgr* pools = ObjPoolMgr::Instance();
    if (eng::GameObject* obj = pools ? pools->GetObj(GuestBubbleTipsForUnlock::kPoolKey, &_guest->transform()) : nullptr)
        place(obj);
    else if (GameSceneObjMgr* factory = GameSceneObjMgr::instance)
        factory->GenOneGuestBubbleTipsForUnlock(place);
    _guest->FaceByDirection(Direction::Down);
    GuestStandAndWaitForClickData data{"stand1", Later(&GuestGiveTipsForUnlockBehaviourCtrl::OnTap)};
    // The data is a local that ends with this method; the state copies the handler out of it on
    // entry.
    _guest->SwitchState(GuestStateEnum::StandAndWaitForClick, &data);
}

void GuestGiveTipsForUnlockBehaviourCtrl::OnTap() {
    RemoveBubble();
    // The wish is copied before Complete, so what follows does not depend on what ending the
    // behaviour does to the member.
    std::optional<GameGuestGiveTipsUnlockData> wish = tipsUnlockData;
    Complete();
    GuestGiveTipsUnlockMgr::Instance().OnTipsComplete();
    EventMgr::Instance().guestUnlockTipsClick.Invoke();
    // The manager and the click event have been served by now; without a window manager or a wish
    // just the window is left out.
    if (!WindowMgr::instance || !wish) return;
    // The window may be ready only later, so the callback owns its own copy of the wish and Init
    // gets a pointer into that copy.
    WindowMgr::instance->ShowAsync<GuestWishWindow>(WindowPrefabKeyEnum::guestWishWindow,
                                                    [wish](GuestWishWindow* window) {
                                                        if (window) window->Init(&*wish);
                                                    });
}

void GuestGiveTipsForUnlockBehaviourCtrl::RemoveBubble() {
    if (GuestBubbleTipsForUnlock* tips = bubble.Get()) tips->Remove();
    bubble = nullptr;
}

void GuestGiveTipsForUnlockBehaviourCtrl::ResetForLife() {
    GuestLeisureCtrlBase::ResetForLife();
    tipsUnlockData.reset();
    // This only forgets the reference; taking the bubble off the guest is the work of RemoveBubble
    // on exit.
    bubble = {};
}

}  // namespace game
