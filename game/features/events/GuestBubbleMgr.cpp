/*
 * Routes guest bubbles between the guests, the views and three owners, one per group of kinds. A
 * new guest comes in through the guestGen event and is passed to the owner of the kind it carries;
 * StartGuestBubble then requests a view and binds it when it arrives, if the guest is still there.
 * Shows, removals and taps find their owner through GetBubbleMgrByType, and a kind without an
 * owner is passed over.
 */
#include "game/features/events/GuestBubbleMgr.h"

#include <memory>
#include <memory_resource>

#include "engine/core/GameObject.h"
#include "engine/core/Singleton.h"
#include "engine/core/SmallBlockPool.h"
#include "game/core/assets/ObjPoolMgr.h"
#include "game/core/events/EventMgr.h"
#include "game/features/events/GuestBubbleEventDataHandler.h"
#include "game/features/events/IBubbleEventServices.h"

namespace game {

GuestBubbleMgr& GuestBubbleMgr::Instance() { return eng::SingletonInstance<GuestBubbleMgr>(); }

void GuestBubbleMgr::Init() {
    auto listener = eng::Delegate<Guest*>::Static("GuestBubbleMgr.OnGenGuest",
                                                  [](Guest* guest) { Instance().OnGenGuestEvent(guest); });
    auto& channel = EventMgr::Instance().guestGen;
    // Init may run again without each new guest being handled twice.
    if (!channel.Contains(listener)) channel.AddListener(listener);
}

GuestBubbleEnum GuestBubbleMgr::ShouldShowGuestBubbleWhenGenGuest() {
    // The order is the priority: the airplane is asked first, then publicity, and the common
    // bubbles get a guest that neither of them claims.
    for (GuestBubbleSubMgrBase* sub : {static_cast<GuestBubbleSubMgrBase*>(&_guestAirPlaneBubbleMgr),
                                       static_cast<GuestBubbleSubMgrBase*>(&_guestPublicityBubbleMgr),
                                       static_cast<GuestBubbleSubMgrBase*>(&_guestCommonBubbleMgr)}) {
        GuestBubbleEnum kind = sub->ShouldShowBubble();
        if (kind != GuestBubbleEnum::None) return kind;
    }
    return GuestBubbleEnum::None;
}

void GuestBubbleMgr::OnGenGuestEvent(Guest* guest) {
    // Until start-up sets bubbleGuestOf, new guests pass without a bubble.
    if (!guest || !bubbleGuestOf) return;
    OnGenGuest(bubbleGuestOf(guest));
}

void GuestBubbleMgr::OnGenGuest(IBubbleGuest* guest) {
    if (!guest) return;
    if (GuestBubbleSubMgrBase* sub = GetBubbleMgrByType(guest->GetGuestBubble())) sub->OnGenGuest(guest);
}

void GuestBubbleMgr::StartGuestBubble(IBubbleGuest* guest, ViewDone cb) {
    if (!guest) return;
    BubbleGuestRef ref(guest);
    // Guests are pooled: the object outlives the visit, so its leaving is what tells a late bubble to go.
    // Made for every bubble: the flag in a recycled block.
    auto left = std::allocate_shared<bool>(std::pmr::polymorphic_allocator<bool>(eng::SmallBlockPool::Resource()), false);
    // Listening starts before the view is requested, so a guest who leaves while it is on its way
    // is noticed. The flag is shared by both callbacks and lives until the last of them is gone.
    guest->GuestRemoveEvent().AddListener(
        eng::Delegate<Guest*>::Static("GuestBubbleMgr.StartGuestBubble", [left](Guest*) { *left = true; }));
    BubbleEventServices::Get().GenOneCommonGuestBubble([ref, left, cb = std::move(cb)](IBubbleView* view) {
        if (!view) return;
        IBubbleGuest* carrier = ref.Get();
        // A late view goes back to the pool without being bound, and the caller's callback is not
        // run. Checking the reference alone would not do, since a pooled guest still exists after
        // leaving and may already be on another visit.
        if (!carrier || *left) {
            if (eng::Component* owner = view->BubbleViewComponent()) ObjPoolMgr::Release(&owner->gameObject());
            return;
        }
        // The kind is asked of the guest now, not when the request was made, and the view is bound
        // before the caller gets it.
        view->Init(carrier->GetGuestBubble(), carrier);
        if (cb) cb(view);
    });
}

void GuestBubbleMgr::OnBubbleShow(IBubbleView* bubble) {
    if (GuestBubbleSubMgrBase* sub = bubble ? GetBubbleMgrByType(bubble->GetGuestBubbleType()) : nullptr)
        sub->OnBubbleShow(bubble);
}

void GuestBubbleMgr::OnBubbleRemove(IBubbleView* bubble) {
    if (GuestBubbleSubMgrBase* sub = bubble ? GetBubbleMgrByType(bubble->GetGuestBubbleType()) : nullptr)
        sub->OnBubbleRemove(bubble);
}

void GuestBubbleMgr::OnBubbleClick(IBubbleView* guestBubbleView) {
    if (!guestBubbleView) return;
    // Read before the owner handles the tap, so the reward does not depend on what the owner does
    // to the view. The owner comes first, then the reward, then the clickBubble event.
    const GuestBubbleEnum kind = guestBubbleView->GetGuestBubbleType();
    if (GuestBubbleSubMgrBase* sub = GetBubbleMgrByType(kind)) sub->OnBubbleClick(guestBubbleView);
    GuestBubbleEventDataHandler::Instance().OnBubbleComplete(kind);
    EventMgr::Instance().clickBubble.Invoke();
}

IBubbleView* GuestBubbleMgr::GetActiveBubbleGuest() const {
    // Asks the owners in the same order as for a new guest, so an active airplane bubble is
    // returned ahead of the others; null when none has one.
    if (IBubbleView* view = _guestAirPlaneBubbleMgr.GetActiveView()) return view;
    if (IBubbleView* view = _guestPublicityBubbleMgr.GetActiveView()) return view;
    return _guestCommonBubbleMgr.GetActiveView();
}

GuestBubbleSubMgrBase* GuestBubbleMgr::GetBubbleMgrByType(GuestBubbleEnum bubbleEnum) {
    switch (bubbleEnum) {
        // These three kinds share one owner; None falls to the default, so a guest without a
        // bubble is skipped by OnGenGuest.
        case GuestBubbleEnum::Word:
        case GuestBubbleEnum::PraiseValue:
        case GuestBubbleEnum::Coin: return &_guestCommonBubbleMgr;
        case GuestBubbleEnum::AirPlane: return &_guestAirPlaneBubbleMgr;
        case GuestBubbleEnum::Publicity: return &_guestPublicityBubbleMgr;
        default: return nullptr;
    }
}

}  // namespace game
