#pragma once
#include <functional>

#include "game/guests/behaviours/GuestBehaviourCtrlBase.h"

namespace game {

class IBubbleView;

// Itinerary step 505: the airplane tutorial's guest, which stands where it was placed carrying an airplane bubble
// until the tutorial has its bubble tapped, and then goes on to leave the park.
class GuestTutorialAirPlaneBehaviourCtrl : public GuestBehaviourCtrlBase {
public:
    using ViewDone = std::function<void(IBubbleView*)>;
    using GuestBehaviourCtrlBase::GuestBehaviourCtrlBase;

    void EnterBehaviour() override;
    // The guest's airplane bubble through the bubble dispatcher; its view goes to `cb`.
    void ShowBubble(ViewDone cb);
    // The bubble kind cleared, the itinerary goes on.
    void Complete();
};

}  // namespace game
