#pragma once
#include "engine/core/Ref.h"
#include "engine/core/SmallFunction.h"
#include "game/guests/states/GuestStateMachineBase.h"

namespace game {

class SceneObjClickListener;

// Standing with an animation until the player taps the guest's tap area; the handler decides what follows.
class GuestStateStandAndWaitForClick : public GuestStateMachineBase {
public:
    eng::SmallFunction<void()> clickHandler;

    explicit GuestStateStandAndWaitForClick(Guest* guest) : GuestStateMachineBase(guest) {}
    void EnterState(const void* obj) override;
    void ExitState() override;
    void OnClick();

private:
    void FreeListener();
    eng::Ref<SceneObjClickListener> clickListener;
};

}  // namespace game
