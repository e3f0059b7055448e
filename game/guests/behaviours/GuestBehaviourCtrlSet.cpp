/*
 * Makes a guest's reusable controllers once and resets them at each later life, making them anew
 * only when the registry's version has moved since.
 */
#include "game/guests/behaviours/GuestBehaviourCtrlSet.h"

#include "game/guests/behaviours/GuestBehaviourCtrlBase.h"
#include "game/guests/behaviours/GuestBehaviourMainCtrl.h"

namespace game {

void GuestBehaviourCtrlSet::BeginLife() {
    if (!_made || _registryVersion != GuestBehaviourMainCtrl::RegistryVersion()) {
        Remake();
        return;
    }
    for (const Entry& entry : _entries) entry.ctrl->BeginLife();
}

GuestBehaviourCtrlBase* GuestBehaviourCtrlSet::Find(GuestBehaviorEnum kind) const {
    for (const Entry& entry : _entries)
        if (entry.kind == kind) return entry.ctrl.get();
    return nullptr;
}

// Lets go of every controller held so far, so a pointer from Find must not be kept across
// BeginLife.
void GuestBehaviourCtrlSet::Remake() {
    _entries.clear();
    for (GuestBehaviorEnum kind : GuestBehaviourMainCtrl::KeptKinds())
        if (std::shared_ptr<GuestBehaviourCtrlBase> ctrl = GuestBehaviourMainCtrl::MakeKeptCtrl(kind, _guest))
            _entries.push_back({kind, std::move(ctrl)});
    _made = true;
    _registryVersion = GuestBehaviourMainCtrl::RegistryVersion();
}

}  // namespace game
