#pragma once
#include <memory>
#include <vector>

#include "game/core/config/GuestBehaviorEnum.h"

namespace game {

class Guest;
class GuestBehaviourCtrlBase;

// The behaviour controllers a pooled guest keeps from one life to the next: one of every kind whose controller can
// be reused, made with the guest object and reset when a new life begins, so a guest's visits make none. A change
// of the registered kinds is taken up at the next life.
class GuestBehaviourCtrlSet {
public:
    explicit GuestBehaviourCtrlSet(Guest* guest) : _guest(guest) {}
    GuestBehaviourCtrlSet(const GuestBehaviourCtrlSet&) = delete;
    GuestBehaviourCtrlSet& operator=(const GuestBehaviourCtrlSet&) = delete;

    // Called as the guest's life begins: every kept controller starts over as if new.
    void BeginLife();
    // The kept controller of a kind, or null.
    GuestBehaviourCtrlBase* Find(GuestBehaviorEnum kind) const;

private:
    struct Entry {
        GuestBehaviorEnum kind;
        std::shared_ptr<GuestBehaviourCtrlBase> ctrl;
    };

    void Remake();

    Guest* _guest;
    std::vector<Entry> _entries;
    bool _made = false;
    unsigned _registryVersion = 0;
};

}  // namespace game
