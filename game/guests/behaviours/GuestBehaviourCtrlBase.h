#pragma once
#include <functional>
#include <memory>

#include "game/core/config/GuestBehaviorEnum.h"

namespace game {

class Guest;
class GuestBehaviourMainCtrl;

// One itinerary entry carried out over time. Made the first time its kind comes up in a guest's life and reused if
// it comes again; it hands control back through its runner's StartNextBehaviour. Callbacks made with Later are
// dropped once the guest's life has ended.
class GuestBehaviourCtrlBase : public std::enable_shared_from_this<GuestBehaviourCtrlBase> {
public:
    using Action = std::function<void()>;

    GuestBehaviorEnum guestBehaviorType = GuestBehaviorEnum::None;
    bool isActive = false;

    explicit GuestBehaviourCtrlBase(Guest* guest);
    virtual ~GuestBehaviourCtrlBase() = default;
    virtual void EnterBehaviour() { isActive = true; }
    virtual void ExitBehaviour() { isActive = false; }

    Guest* guest() const { return _guest; }
    // The guest's life this controller belongs to is still going on.
    bool Alive() const;

protected:
    GuestBehaviourMainCtrl& Runner() const;
    void StartNext() const;

    // A callback to a member of this controller, dropped when the controller or its life is gone.
    template <class Self>
    Action Later(void (Self::*method)()) {
        std::weak_ptr<Self> weak = std::static_pointer_cast<Self>(shared_from_this());
        return [weak, method] {
            auto self = weak.lock();
            if (self && self->Alive()) ((*self).*method)();
        };
    }

    Guest* _guest;

private:
    int _life;
};

}  // namespace game
