#pragma once
#include <functional>

#include "game/guests/behaviours/CommonStepMgr.h"
#include "game/guests/behaviours/GuestBehaviourCtrlBase.h"
#include "game/guests/ski/SkiHighStepBase.h"
#include "game/park/zones/skihigh/ISkiHighGuest.h"
#include "game/park/zones/skilow/ISkiRunGuest.h"

namespace game {

class SkiHighCableCarSeat;

// The SkiHigh entry: line up for the cable car, ride it to the top of the advanced slope, ski one run down.
class GuestSkiHighBehaviourCtrl : public GuestBehaviourCtrlBase, public ISkiHighGuest, public ISkiRunGuest {
public:
    SkiHighCableCarSeat* sittingSeat = nullptr;

    explicit GuestSkiHighBehaviourCtrl(Guest* guest);

    void EnterBehaviour() override;
    void SwitchStep(int n) { _stepMgr.SwitchStep(n); }
    int curStepNum() const { return _stepMgr.curStepNum; }

    void LineUpMoveToPos(const PathData& path, std::function<void()> complete) override;
    Guest* GetGuest() override { return Alive() ? _guest : nullptr; }
    void DoSitOnCableCarSeat(SkiHighCableCarSeat* seat) override;
    void ArriveSkiHighZone() override;
    void SkiComplete() { StartNext(); }
    void Next() const { StartNext(); }

private:
    CommonStepMgr<SkiHighStepBase> _stepMgr;

protected:
    void ResetForLife() override;
};

}  // namespace game
