#pragma once
#include "game/guests/behaviours/GuestBehaviourCtrlBase.h"

namespace game {

// Itinerary step 502: the second tutorial's guest stands where it was placed at the head of the belt line until the
// tutorial lets its visit go on.
class GuestTutorialNewer2BehaviourCtrl : public GuestBehaviourCtrlBase {
public:
    using GuestBehaviourCtrlBase::GuestBehaviourCtrlBase;
    // Starts the next step of the itinerary (the beginner slope).
    void Complete() { StartNext(); }
};

}  // namespace game
