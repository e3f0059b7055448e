#pragma once
#include <functional>

#include "game/guests/GuestEmojiMoment.h"
#include "game/guests/behaviours/CommonStepMgr.h"
#include "game/guests/behaviours/GuestBehaviourCtrlBase.h"
#include "game/guests/ski/SkiLowStepBase.h"
#include "game/park/zones/skilow/ISkiLowGuest.h"

namespace game {

class SkiLowZoneBelt;

// The SkiLow entry: line up at the less busy belt, ride it to the top of the beginner slope.
class GuestSkiLowBehaviourCtrl : public GuestBehaviourCtrlBase, public ISkiLowGuest {
public:
    SkiLowZoneBelt* belt = nullptr;

    explicit GuestSkiLowBehaviourCtrl(Guest* guest);

    void EnterBehaviour() override;
    void ExitBehaviour() override;
    void SwitchStep(int n) { _stepMgr.SwitchStep(n); }
    int curStepNum() const { return _stepMgr.curStepNum; }

    void LineUpMoveToPos(const PathData& path, std::function<void()> complete) override;
    Guest* GetGuest() override { return _guest; }
    void EnterConveyorBelt(SkiLowZoneBeltItem* beltItem) override;
    void OnArriveConveyorBeltTop() override;
    void JumpStepOneForTutorial() override;

    // No room on the belts: the following ski entries and a pending fall are dropped, and the itinerary goes on.
    void GiveUpSlope();
    void TryHandleFallBadBehaviourIfSkiLowQueueFull();
    void SkiLowZoneBehaviourComplete() { StartNext(); }
    void RaiseMoment(GuestEmojiMoment moment);

private:
    CommonStepMgr<SkiLowStepBase> _stepMgr;

protected:
    void ResetForLife() override;
};

}  // namespace game
