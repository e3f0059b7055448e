/*
 * Sends a guest to a vending machine picked by the manager, has it stand there behind a progress
 * bar, lets the machine handle it, then completes the entry. The chosen machine is kept in
 * vendingMachine across these delayed callbacks.
 */
#include "game/guests/leisure/GuestVendingMachineBehaviourCtrl.h"

#include "game/core/util/LogUtil.h"
#include "game/guests/Guest.h"
#include "game/park/zones/vending/VendingMachine.h"
#include "game/park/zones/vending/VendingMachineMgr.h"

namespace game {

void GuestVendingMachineBehaviourCtrl::EnterBehaviour() {
    GuestBehaviourCtrlBase::EnterBehaviour();
    VendingMachineMgr* mgr = VendingMachineMgr::instance;
    // Without a manager the machine is null too, so the exit below covers both cases and mgr can
    // be used after it.
    vendingMachine = mgr ? mgr->GetEnableVendingMachine(this) : nullptr;
    if (!vendingMachine) {
        // No machine is open: nothing to drink here.
        LogUtil::LogWarn("no vending machine unlocked, the guest moves on");
        Complete();
        return;
    }
    const PathData path = mgr->FindPathToVendingMachine(*_guest, *vendingMachine);
    // With no path to walk, the guest uses the machine from where it stands.
    if (path.pointList.empty()) {
        InteractWithDevice();
        return;
    }
    _guest->Move(path, Later(&GuestVendingMachineBehaviourCtrl::InteractWithDevice));
}

void GuestVendingMachineBehaviourCtrl::InteractWithDevice() {
    if (vendingMachine) _guest->FaceToPos(vendingMachine->transform().position());
    _guest->StandWaitAndShowProgressBar(kInteractSeconds, Later(&GuestVendingMachineBehaviourCtrl::BehaviourComplete),
                                        "put1");
}

void GuestVendingMachineBehaviourCtrl::BehaviourComplete() {
    // The machine handles the guest before Complete ends the entry.
    if (vendingMachine) vendingMachine->InteractByGuest(_guest);
    Complete();
}

void GuestVendingMachineBehaviourCtrl::ResetForLife() {
    GuestLeisureCtrlBase::ResetForLife();
    vendingMachine = nullptr;
}

}  // namespace game
