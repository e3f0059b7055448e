#pragma once
#include "engine/core/Ref.h"
#include "game/guests/leisure/GuestLeisureCtrlBase.h"

namespace game {

class GuestBubbleForBadBehaviour;

// A misbehaviour entry of an itinerary.
class GuestBadBehaviourCtrlBase : public GuestLeisureCtrlBase {
public:
    static constexpr float kAfterDelay = 2.0f;
    using GuestLeisureCtrlBase::GuestLeisureCtrlBase;
    virtual GuestBehaviorEnum GetBadBehaviourType() const = 0;

protected:
    // The "Happy" bubble over the guest; removed after `autoRemove` seconds, or kept (0) for `kept`.
    void ShowHappyBubble(float autoRemove, eng::Ref<GuestBubbleForBadBehaviour>* kept);
    // Runs `action` a little after the misbehaviour is over, while the guest's life lasts.
    void AfterDelay(Action action);
};

}  // namespace game
