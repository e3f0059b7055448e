/*
 * Ties a controller to one life of its guest, so callbacks left over from an earlier life can be
 * told apart and dropped.
 */
#include "game/guests/behaviours/GuestBehaviourCtrlBase.h"

#include "game/guests/Guest.h"
#include "game/guests/behaviours/GuestBehaviourMainCtrl.h"

namespace game {

GuestBehaviourCtrlBase::GuestBehaviourCtrlBase(Guest* guest) : _guest(guest), _life(guest->life()) {}

// Also false without a main controller, which StartNext relies on before Runner dereferences it.
bool GuestBehaviourCtrlBase::Alive() const { return _guest->life() == _life && _guest->guestBehaviourMainCtrl; }

void GuestBehaviourCtrlBase::BeginLife() {
    _life = _guest->life();
    isActive = false;
    ResetForLife();
}

GuestBehaviourMainCtrl& GuestBehaviourCtrlBase::Runner() const { return *_guest->guestBehaviourMainCtrl; }

void GuestBehaviourCtrlBase::StartNext() const {
    if (Alive()) Runner().StartNextBehaviour();
}

}  // namespace game
