#pragma once
#include <vector>

#include "engine/data/RefField.h"
#include "game/guests/paths/PathFindingNode.h"
#include "game/park/framework/ZoneMgrBase.h"

namespace game {

// The changing room on the way off the snow: its nodes, the 1.5 s a change takes, and the guest-number display
// over it, first refreshed by Init.
class DressingLeaveZoneMgr : public ZoneInstance<DressingLeaveZoneMgr> {
public:
    static constexpr float kDressingSeconds = 1.5f;
    static constexpr const char* kDisplayName = "GuestNumDisplay";

    std::vector<eng::Ref<PathFindingNode>> dressingNodes;
    eng::Ref<PathFindingNode> nodeInFrontOfSkiZoneDoor;
    eng::Ref<PathFindingNode> leavingDressingRoomNode;

    void Init();
    PathFindingNode* GetNodeInFrontOfSkiZoneDoor() const { return nodeInFrontOfSkiZoneDoor.Get(); }
    PathFindingNode* GetLeavingNode() const { return leavingDressingRoomNode.Get(); }
    PathFindingNode* GetDressingNode() const { return dressingNodes.empty() ? nullptr : dressingNodes[0].Get(); }
    float GetDressingDuration() const { return kDressingSeconds; }

    template <class V>
    void Reflect(V& v) {
        ReflectBase(v);
        v("dressingNodes", dressingNodes);
        v("nodeInFrontOfSkiZoneDoor", nodeInFrontOfSkiZoneDoor);
        v("leavingDressingRoomNode", leavingDressingRoomNode);
    }
};

}  // namespace game
