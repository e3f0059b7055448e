#pragma once
#include "engine/data/RefField.h"
#include "game/guests/paths/PathFindingNode.h"
#include "game/park/framework/ZoneMgrBase.h"

namespace game {

// The park exit that leaving guests walk to.
class LeaveParkMgr : public ZoneInstance<LeaveParkMgr> {
public:
    eng::Ref<PathFindingNode> leavePathNode;

    void Init() {}
    PathFindingNode* GetLeaveParkNode() const { return leavePathNode.Get(); }

    template <class V>
    void Reflect(V& v) {
        ReflectBase(v);
        v("leavePathNode", leavePathNode);
    }
};

}  // namespace game
