#pragma once
#include "game/park/framework/ILineUp.h"

namespace game {

class SkiLowZoneBeltItem;

// What the belts ask of a guest's beginner-slope behaviour.
class ISkiLowGuest : public ILineUp {
public:
    // Seated on a belt place: its riding step starts.
    virtual void EnterConveyorBelt(SkiLowZoneBeltItem* beltItem) = 0;
    // The ride is over: it walks on to its next itinerary step.
    virtual void OnArriveConveyorBeltTop() = 0;
    // The scripted guest of the quick-upgrade tutorial, which the belts never seat.
    virtual bool IsTutorialQuickUpdateGuest() const { return false; }
    // Leaves its first step at once (the tutorial's guest already stands at the head slot).
    virtual void JumpStepOneForTutorial() {}
};

}  // namespace game
