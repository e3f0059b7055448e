#pragma once
#include <memory>
#include <string>

#include "game/guests/leisure/GuestLeisureCtrlBase.h"
#include "game/park/zones/playzone/PlayZoneMachineUnit.h"

namespace game {

// A game on a free arcade machine: walk to it, play for the machine's time, pay, go on. A machine taken on the
// way sends the guest to another, twice at most.
class GuestPlayBehaviourCtrl : public GuestLeisureCtrlBase {
public:
    using GuestLeisureCtrlBase::GuestLeisureCtrlBase;
    PlayZoneMachineUnit* freeMachineUnit = nullptr;
    int count = 0;

    void EnterBehaviour() override;
    void ExitBehaviour() override;
    static const std::string& ChooseAnimById(PlayZoneMachineEnum type);

private:
    void MoveToPlayZoneMachineAndPlay();
    void OnArriveAtMachine();
    void StartPlay(const std::shared_ptr<GuestHandleResult>& result);

protected:
    void ResetForLife() override;
};

}  // namespace game
