/*
 * Takes a guest down one beginner run as a chain of callbacks: walk to the start, wait, slide, go
 * on to the next entry. Each callback stops unless the controller still exists and is alive in the
 * life in which the walk began. The run handed out by the zone stays in _heldRun until
 * GiveRunBack, which is called at the end of the slide or on the guest's removal.
 */
#include "game/guests/ski/GuestDoSkiingAtSkiLowZoneBehaviourCtrl.h"

#include "engine/core/Random.h"
#include "game/guests/Guest.h"
#include "game/guests/GuestEmojiMoment.h"
#include "game/guests/behaviours/GuestBehaviourMainCtrl.h"
#include "game/park/zones/skilow/SkiLowZoneMgr.h"

namespace game {

GuestDoSkiingAtSkiLowZoneBehaviourCtrl::GuestDoSkiingAtSkiLowZoneBehaviourCtrl(Guest* guest)
    : GuestBehaviourCtrlBase(guest) {
    guestBehaviorType = GuestBehaviorEnum::DoSkiingLow;
}

void GuestDoSkiingAtSkiLowZoneBehaviourCtrl::EnterBehaviour() {
    GuestBehaviourCtrlBase::EnterBehaviour();
    MoveToStartSkiPointAndStartSkiChange();
}

void GuestDoSkiingAtSkiLowZoneBehaviourCtrl::ExitBehaviour() {
    GuestBehaviourCtrlBase::ExitBehaviour();
}

float GuestDoSkiingAtSkiLowZoneBehaviourCtrl::GetRandomWaitTime() {
    return eng::Random::Range(0.0f, 1.0f);
}

void GuestDoSkiingAtSkiLowZoneBehaviourCtrl::MoveToStartSkiPointAndStartSkiChange() {
    SkiLowZoneMgr* zone = SkiLowZoneMgr::instance;
    if (!zone) {
        StartNext();
        return;
    }
    // The fall has to be known before the zone picks a run; it needs both the guest's bad
    // behaviour and Fall as the next entry.
    const bool willFallDown =
        _guest->guestData.hasBadBehaviour && Runner().GetNextBehaviourType() == GuestBehaviorEnum::Fall;
    SkiAniData run = zone->GetSkiAni(willFallDown);
    _heldRun = run.skiAniEnum;
    // The flag keeps a second visit in the same life from adding the listener again;
    // OnGuestRemoved and ResetForLife clear it.
    if (!_listening) {
        _listening = true;
        _guest->guestRemoveEvent.AddListener(GuestEvent::Listener::Method(
            std::static_pointer_cast<GuestDoSkiingAtSkiLowZoneBehaviourCtrl>(shared_from_this()),
            &GuestDoSkiingAtSkiLowZoneBehaviourCtrl::OnGuestRemoved));
    }
    Guest* guest = _guest;
    auto self = std::static_pointer_cast<GuestDoSkiingAtSkiLowZoneBehaviourCtrl>(shared_from_this());
    // A weak pointer, so a pending walk or slide does not keep the controller alive.
    std::weak_ptr<GuestDoSkiingAtSkiLowZoneBehaviourCtrl> weak = self;
    const int life = this->life();
    guest->Move(run.startSkiPos, [weak, life, guest, run] {
        auto ctrl = weak.lock();
        if (!ctrl || !ctrl->AliveIn(life)) return;
        guest->FaceByDirection(Direction::Down);
        const char* stand = run.isSkiLowJumpAni ? "stand_board1" : "skiing_stop2";
        guest->StandWait(
            GetRandomWaitTime(),
            [weak, life, guest, run] {
                auto c = weak.lock();
                if (!c || !c->AliveIn(life)) return;
                guest->guestMomentEvent.Invoke(GuestEmojiMoment::SkiLowStart);
                if (SkiLowZoneMgr* z = SkiLowZoneMgr::instance) z->StartSki(c.get());
                guest->SkiChange(run, [weak, life, guest] {
                    auto done = weak.lock();
                    if (!done || !done->AliveIn(life)) return;
                    // Given back before StartNext, so a following entry that takes a run cannot
                    // overwrite one that is still held.
                    done->GiveRunBack();
                    done->StartNext();
                    guest->guestMomentEvent.Invoke(GuestEmojiMoment::SkiLowFinish);
                });
            },
            stand);
    });
}

void GuestDoSkiingAtSkiLowZoneBehaviourCtrl::GiveRunBack() {
    // Empty once the run is given back, so a removal after the slide does not unlock it a second
    // time.
    if (!_heldRun) return;
    if (SkiLowZoneMgr* zone = SkiLowZoneMgr::instance) zone->skiLowPathMgr.UnlockSkiAni(*_heldRun);
    _heldRun.reset();
}

void GuestDoSkiingAtSkiLowZoneBehaviourCtrl::OnGuestRemoved(Guest*) {
    _listening = false;
    GiveRunBack();
}

void GuestDoSkiingAtSkiLowZoneBehaviourCtrl::ResetForLife() {
    // Forgets the run without unlocking it, so GiveRunBack has to come before this.
    _heldRun.reset();
    _listening = false;
}

}  // namespace game
