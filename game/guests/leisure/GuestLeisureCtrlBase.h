#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Vector.h"
#include "game/guests/GuestEmojiMoment.h"
#include "game/guests/behaviours/GuestBehaviourCtrlBase.h"

namespace game {

class GuestHandleResult;
class PathData;
class PathFindingNode;
class ZoneMgrBase;

// The common moves of the activity behaviours: walks with a zone's path finder, the timed use of a facility with
// the progress bar, the emoji moments, and callbacks that are dropped once the guest's life is over.
class GuestLeisureCtrlBase : public GuestBehaviourCtrlBase {
public:
    using GuestBehaviourCtrlBase::GuestBehaviourCtrlBase;

    // Asks the runner for the next entry.
    virtual void Complete();
    // `action`, run only while this controller and its guest's life last.
    Action Guarded(Action action);
    void WalkToNode(ZoneMgrBase* zone, PathFindingNode* node, Action arrive);
    void WalkToPos(ZoneMgrBase* zone, eng::Vector3 target, Action arrive);
    // A queue's walk: to the first point of the queue's path with the zone's path finder, then along it. Nothing
    // runs on arrival: the queue drives the guest from there.
    void WalkLineUp(ZoneMgrBase* zone, const PathData& queuePath);
    void Moment(GuestEmojiMoment moment);
    // The progress bar for the facility's time; then the moment `done` (if any), the facility's completion (the
    // payment) and `then`.
    void UseFacility(const std::shared_ptr<GuestHandleResult>& result, const std::string& anim, Action then,
                     GuestEmojiMoment done = GuestEmojiMoment::None);

protected:
    // From now on in this life, a removal of the guest from the park calls OnGuestRemoved (once per life).
    void WatchForRemoval();
    // Gives back what the behaviour holds of its zone (a place, a head count) when the guest goes mid-visit.
    virtual void OnGuestRemoved() {}

private:
    void OnRemovedFromPark(Guest*);

    int _watchedLife = -1;

protected:
    void ResetForLife() override;
};

}  // namespace game
