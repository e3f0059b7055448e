#include "game/guests/badbehaviour/BadBehaviourMarkers.h"

#include "engine/core/GameObject.h"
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
    factory->GenOneBadBehaviourObj([=](eng::GameObject* obj) {
        auto* marker = obj ? obj->GetComponent<BadBehaviourObj>() : nullptr;
        if (!marker || !stillWanted || !stillWanted()) {
            if (obj) eng::Object::Destroy(obj);
            if (!marker && stillWanted && stillWanted() && complete) complete();
            return;
        }
        marker->Init({0, 0, 0}, {2, 2, 0}, {0, barHeight, 0}, GameConfig::badBehaviourDuration, parent, kind,
                     complete, guest);
        if (arrived) arrived(marker);
    });
}

}  // namespace game
