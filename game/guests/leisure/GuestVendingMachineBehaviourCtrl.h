#pragma once
#include "game/guests/leisure/GuestLeisureCtrlBase.h"

namespace game {

class VendingMachine;

// A drink from a vending machine: walk there, use it for a second, pay, go on.
class GuestVendingMachineBehaviourCtrl : public GuestLeisureCtrlBase {
public:
    using GuestLeisureCtrlBase::GuestLeisureCtrlBase;
    static constexpr float kInteractSeconds = 1;
    VendingMachine* vendingMachine = nullptr;

    void EnterBehaviour() override;
    float GetInteractDuration() const { return kInteractSeconds; }

private:
    void InteractWithDevice();
    void BehaviourComplete();

protected:
    void ResetForLife() override;
};

}  // namespace game
