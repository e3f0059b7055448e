#pragma once
#include <memory>

#include "engine/core/SmallFunction.h"

#include "game/core/config/GuestBehaviorEnum.h"

namespace game {

class Guest;
class GuestBehaviourMainCtrl;

// One itinerary entry carried out over time, reused each time its kind comes up in a guest's life; it hands control
// back through its runner's StartNextBehaviour. Callbacks made with Later are dropped once the guest's life has
// ended. A kept controller serves the pooled guest's later lives too: BeginLife makes it as it was when new.
class GuestBehaviourCtrlBase : public std::enable_shared_from_this<GuestBehaviourCtrlBase> {
public:
    using Action = eng::SmallFunction<void()>;

    GuestBehaviorEnum guestBehaviorType = GuestBehaviorEnum::None;
    bool isActive = false;

    explicit GuestBehaviourCtrlBase(Guest* guest);
    virtual ~GuestBehaviourCtrlBase() = default;
    virtual void EnterBehaviour() { isActive = true; }
    virtual void ExitBehaviour() { isActive = false; }

    Guest* guest() const { return _guest; }
    // The guest's life this controller belongs to is still going on.
    bool Alive() const;
    // Still serving the life it served when `life` was current.
    bool AliveIn(int life) const { return _life == life && Alive(); }
    // The guest's new life begins: the controller takes it up with the state it had when new.
    void BeginLife();

protected:
    // Puts back what this controller (and its steps) held when new; each controller with state of its own adds its
    // part.
    virtual void ResetForLife() {}
    int life() const { return _life; }
    GuestBehaviourMainCtrl& Runner() const;
    void StartNext() const;

    // A callback to a member of this controller, dropped when the controller or its life is gone.
    template <class Self>
    Action Later(void (Self::*method)()) {
        std::weak_ptr<Self> weak = std::static_pointer_cast<Self>(shared_from_this());
        return [weak, method, life = _life] {
            auto self = weak.lock();
            if (self && self->AliveIn(life)) ((*self).*method)();
        };
    }

    Guest* _guest;

private:
    int _life;
};

}  // namespace game
