/*
 * Takes a marker from the pool or has the factory make one, and sends both through Start, which
 * checks that it is still wanted, initialises it and reports it to the owner. If no marker can be
 * had, the owner's completion runs anyway, so a waiting owner can go on.
 */
#include "game/guests/badbehaviour/BadBehaviourMarkers.h"

#include "engine/core/GameObject.h"
#include "game/core/assets/ObjPoolMgr.h"
#include "game/core/config/GameConfig.h"
#include "game/core/util/LogUtil.h"
#include "game/guests/badbehaviour/BadBehaviourObj.h"
#include "game/park/scene/GameSceneObjMgr.h"

namespace game {

void BadBehaviourMarkers::Make(eng::Transform* parent, float barHeight, GuestBehaviorEnum kind, Guest* guest,
                               eng::SmallFunction<void()> complete, Wanted stillWanted, Arrived arrived) {
    GameSceneObjMgr* factory = GameSceneObjMgr::instance;
    if (!factory) {
        LogUtil::LogErr("bad behaviour: no scene factory for the marker, it completes at once");
        if (complete) complete();
        return;
    }
    if (eng::GameObject* pooled = factory->TakePooledBadBehaviourObj()) {
        Start(pooled, parent, barHeight, kind, guest, complete, stillWanted, arrived);
        return;
    }
    // The callbacks move into the closure because the object may come after Make has returned. The
    // closure is mutable so that Start can move the completion out of it.
    factory->GenOneBadBehaviourObj(
        [=, complete = std::move(complete), stillWanted = std::move(stillWanted),
         arrived = std::move(arrived)](eng::GameObject* obj) mutable {
            Start(obj, parent, barHeight, kind, guest, complete, stillWanted, arrived);
        });
}

void BadBehaviourMarkers::Start(eng::GameObject* obj, eng::Transform* parent, float barHeight, GuestBehaviorEnum kind,
                                Guest* guest, eng::SmallFunction<void()>& complete, Wanted& stillWanted,
                                Arrived& arrived) {
    auto* marker = obj ? obj->GetComponent<BadBehaviourObj>() : nullptr;
    // An empty stillWanted counts as not wanted. The test comes before parent or guest is used, as
    // both are plain pointers that may outlive their objects.
    if (!marker || !stillWanted || !stillWanted()) {
        if (obj) ObjPoolMgr::Release(obj);
        // The owner is still there but the object carries no marker, so the completion runs here
        // instead.
        if (!marker && stillWanted && stillWanted() && complete) complete();
        return;
    }
    marker->Init({0, 0, 0}, {2, 2, 0}, {0, barHeight, 0}, GameConfig::badBehaviourDuration, parent, kind,
                 std::move(complete), guest);
    // Comes after Init, so the owner receives a marker that is already running.
    if (arrived) arrived(marker);
}

}  // namespace game
