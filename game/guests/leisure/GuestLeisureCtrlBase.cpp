/*
 * Gives the activity controllers their walks, timed facility use and removal watch. Most callbacks
 * handed to the guest pass through Guarded, which ties them to the current life, so one arriving
 * after the guest has begun another life does nothing. Walks ask the zone's finder for a path and
 * each has its own fallback when there is none.
 */
#include "game/guests/leisure/GuestLeisureCtrlBase.h"

#include "game/core/util/LogUtil.h"
#include "game/guests/Guest.h"
#include "game/guests/paths/PathFindingMgr.h"
#include "game/park/framework/ZoneMgrBase.h"
#include "game/state/records/GuestHandleResult.h"

namespace game {

namespace {

// A missing zone and a zone without a finder both give null, so the walks test one pointer.
PathFindingMgr* FinderOf(ZoneMgrBase* zone) { return zone ? zone->pathFindingMgr.Get() : nullptr; }

}  // namespace

void GuestLeisureCtrlBase::Complete() {
    if (Alive()) StartNext();
}

// The life number is taken when the action is wrapped, not when it runs. The weak pointer keeps a
// waiting callback from holding the controller alive.
GuestBehaviourCtrlBase::Action GuestLeisureCtrlBase::Guarded(Action action) {
    std::weak_ptr<GuestBehaviourCtrlBase> weak = shared_from_this();
    return [weak, life = life(), action = std::move(action)] {
        auto self = weak.lock();
        if (self && self->AliveIn(life) && action) action();
    };
}

// Without a path `arrive` runs inside this call, before it returns, so callers must have their
// state ready beforehand.
void GuestLeisureCtrlBase::WalkToNode(ZoneMgrBase* zone, PathFindingNode* node, Action arrive) {
    PathFindingMgr* finder = FinderOf(zone);
    PathData path = finder && node ? finder->FindPath(_guest->GetPosition(), *node) : PathData{};
    if (path.pointList.empty()) {
        // Nowhere to walk: carry on from here rather than stand for ever.
        LogUtil::LogWarn("guest activity: no path to its target");
        if (arrive) arrive();
        return;
    }
    _guest->Move(path, Guarded(std::move(arrive)));
}

// Unlike WalkToNode, a missing path leads to a straight walk to the target, and `arrive` still
// waits for the end of that walk.
void GuestLeisureCtrlBase::WalkToPos(ZoneMgrBase* zone, eng::Vector3 target, Action arrive) {
    PathFindingMgr* finder = FinderOf(zone);
    PathData path = finder ? finder->FindPath(_guest->GetPosition(), target) : PathData{};
    if (path.pointList.empty()) {
        _guest->Move(target, Guarded(std::move(arrive)));
        return;
    }
    _guest->Move(path, Guarded(std::move(arrive)));
}

void GuestLeisureCtrlBase::WalkLineUp(ZoneMgrBase* zone, const PathData& queuePath) {
    PathFindingMgr* finder = FinderOf(zone);
    if (queuePath.pointList.empty() || !finder) {
        _guest->Move(queuePath);
        return;
    }
    PathData walk = finder->FindPath(_guest->GetPosition(), queuePath.pointList.front());
    walk.Add(queuePath);
    _guest->Move(walk);
}

// Compares life numbers instead of keeping a flag, so repeated calls in one life add one listener
// and a later life adds its own.
void GuestLeisureCtrlBase::WatchForRemoval() {
    if (_watchedLife == _guest->life()) return;
    _watchedLife = _guest->life();
    // Held weakly through the controller; a member delegate builds nothing.
    _guest->guestRemoveEvent.AddListener(GuestEvent::Listener::Method(
        std::static_pointer_cast<GuestLeisureCtrlBase>(shared_from_this()), &GuestLeisureCtrlBase::OnRemovedFromPark));
}

void GuestLeisureCtrlBase::OnRemovedFromPark(Guest*) { OnGuestRemoved(); }

void GuestLeisureCtrlBase::Moment(GuestEmojiMoment moment) { _guest->guestMomentEvent.Invoke(moment); }

void GuestLeisureCtrlBase::UseFacility(const std::shared_ptr<GuestHandleResult>& result, const std::string& anim,
                                       Action then, GuestEmojiMoment done) {
    const float duration = result ? result->duration : 0.0f;
    // Capturing `this` works because Guarded locks the controller before calling. A null result
    // gives a duration of 0 and skips the facility's completion, but `then` still runs.
    _guest->StandWaitAndShowProgressBar(duration, Guarded([this, result, then = std::move(then), done] {
                                            if (done != GuestEmojiMoment::None) Moment(done);
                                            if (result && result->complete) result->complete();
                                            if (then) then();
                                        }),
                                        anim);
}

// Forgets the watched life, so the next WatchForRemoval adds a listener again.
void GuestLeisureCtrlBase::ResetForLife() {
    _watchedLife = -1;
}

}  // namespace game
