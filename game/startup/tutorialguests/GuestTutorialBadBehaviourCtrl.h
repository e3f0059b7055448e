#pragma once
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/events/GameEvent.h"
#include "game/guests/badbehaviour/BadBehaviourMarkerRef.h"
#include "game/guests/badbehaviour/GuestBadBehaviourCtrlBase.h"

namespace game {

class BadBehaviourObj;

// Itinerary step 503: the bad-behaviour tutorial's guest lies fallen on the beginner slope under a marker. When its
// bar is full it gets up (happy when it was helped) and, 2 s later, tells the tutorial; it leaves when the tutorial
// lets it go.
class GuestTutorialBadBehaviourCtrl : public GuestBadBehaviourCtrlBase {
public:
    using GuestBadBehaviourCtrlBase::GuestBadBehaviourCtrlBase;
    using ObjCallback = std::function<void(BadBehaviourObj*)>;

    GameEvent<> completeEventForTutorial;
    eng::Ref<eng::GameObject> overHeadAnimObj;

    GuestBehaviorEnum GetBadBehaviourType() const override { return GuestBehaviorEnum::Fall; }
    void EnterBehaviour() override;
    // Hands the marker to `cb` now when it exists, otherwise right after it is made; null when it could not be made.
    void GetBadBehaviourObj(ObjCallback cb);
    void PauseForTutorial();
    void SetSortingLayerForTutorial(const std::string& sortingLayerName);
    eng::Vector3 GetObjPos() const;
    // The guest leaves at once.
    void CompleteTutorial();
    // Run by the marker when its bar is full.
    void Complete() override;

private:
    void RemoveOverHeadAnimObj();

    BadBehaviourMarkerRef _badBehaviourObj;
    eng::Ref<GuestBubbleForBadBehaviour> _guestBubbleForBadBehaviour;
    ObjCallback badBehaviourObjLoadCb;
    bool markerMade_ = false;
    // The marker could not be made (the guest got up at once).
    bool noMarker_ = false;
};

}  // namespace game
