#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "game/core/events/GameEvent.h"
#include "game/guests/badbehaviour/BadBehaviourMarkerRef.h"
#include "game/guests/badbehaviour/GuestBadBehaviourCtrlBase.h"

namespace game {

class BadBehaviourObj;

// A fall on the beginner slope: the guest lies there under a marker until the bar is full.
class GuestBadFallBehaviourCtrl : public GuestBadBehaviourCtrlBase {
public:
    using GuestBadBehaviourCtrlBase::GuestBadBehaviourCtrlBase;
    GameEvent<> completeEventForTutorial;

    void EnterBehaviour() override;
    GuestBehaviorEnum GetBadBehaviourType() const override { return GuestBehaviorEnum::Fall; }
    BadBehaviourObj* GetBadBehaviourObj() const;
    void PauseForTutorial();
    void SetSortingLayerForTutorial(const std::string& sortingLayerName);
    eng::Vector3 GetObjPos() const;

private:
    BadBehaviourMarkerRef badBehaviourObj;
    eng::Ref<GuestBubbleForBadBehaviour> guestBubbleForBadBehaviour;
    void Complete() override;

protected:
    void ResetForLife() override;
};

}  // namespace game
