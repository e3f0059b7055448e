#pragma once
#include <optional>

#include "game/guests/behaviours/GuestBehaviourCtrlBase.h"
#include "game/guests/ski/SkiAniEnum.h"
#include "game/park/zones/skilow/ISkiRunGuest.h"

namespace game {

// The DoSkiingLow entry: take the least-used beginner run, walk to its start, stand a moment, pay and ski it.
// A guest removed while it holds a run gives the run back.
class GuestDoSkiingAtSkiLowZoneBehaviourCtrl : public GuestBehaviourCtrlBase, public ISkiRunGuest {
public:
    explicit GuestDoSkiingAtSkiLowZoneBehaviourCtrl(Guest* guest);

    void EnterBehaviour() override;
    void ExitBehaviour() override;
    Guest* GetGuest() override { return _guest; }
    static float GetRandomWaitTime();
    // The run this guest holds, from hand-out to its end.
    std::optional<SkiAniEnum> heldRun() const { return _heldRun; }

private:
    void MoveToStartSkiPointAndStartSkiChange();
    void GiveRunBack();
    void OnGuestRemoved(Guest*);

    std::optional<SkiAniEnum> _heldRun;
    bool _listening = false;

protected:
    void ResetForLife() override;
};

}  // namespace game
