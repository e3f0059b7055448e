#pragma once
#include <memory>

#include "game/guests/states/GuestStateMachineBase.h"

namespace game {

class GuestMoveCtrl;
struct GuestMoveData;

// Walking to a point or along a path; a new walk while walking replaces the running one. On arrival the guest is
// made idle before the walk's completion runs. The snow variant does the same with the snow gait.
class GuestStateWalk : public GuestStateMachineBase {
public:
    GuestStateWalk(Guest* guest, std::shared_ptr<GuestMoveCtrl> moveCtrl, bool onSnow);
    void EnterState(const void* obj) override;
    void KeepState(const void* obj) override { EnterState(obj); }
    void ExitState() override;

private:
    std::shared_ptr<GuestMoveCtrl> _guestMoveCtrl;
    bool _onSnow;
};

}  // namespace game
