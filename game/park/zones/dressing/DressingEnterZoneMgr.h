/*
 * Holds the path nodes and the duration of the changing room that guests use before the snow. The
 * nodes are filled in through Reflect and handed out by the getters; the class moves no guest and
 * counts none.
 */
#pragma once
#include <vector>

#include "engine/data/RefField.h"
#include "game/guests/paths/PathFindingNode.h"
#include "game/park/framework/ZoneMgrBase.h"

namespace game {

// The changing room on the way onto the snow: its nodes and the 2 s a change takes. Any number change at once.
class DressingEnterZoneMgr : public ZoneInstance<DressingEnterZoneMgr> {
public:
    static constexpr float kDressingSeconds = 2;

    eng::Ref<PathFindingNode> nodeInfrontOfDoor;
    std::vector<eng::Ref<PathFindingNode>> dressingNodes;
    eng::Ref<PathFindingNode> nodeInFrontOfSkiZoneDoor;
    eng::Ref<PathFindingNode> nodeBehindSkinZoneDoor;

    // MainZoneMgr sets the same zoneType directly instead of calling this, so a step added here
    // would not run at its start-up.
    void Init() { zoneType = GuestBehaviorEnum::DressingEnter; }
    PathFindingNode* GetNodeInFrontOfDoor() const { return nodeInfrontOfDoor.Get(); }
    PathFindingNode* GetNodeInFrontOfSkinZoneDoor() const { return nodeInFrontOfSkiZoneDoor.Get(); }
    PathFindingNode* GetNodeBehindOfSkinZoneDoor() const { return nodeBehindSkinZoneDoor.Get(); }
    // Only the first node is handed out, however many the list has; an empty list gives null.
    PathFindingNode* GetDressingNode() const { return dressingNodes.empty() ? nullptr : dressingNodes[0].Get(); }
    float GetDressingDuration() const { return kDressingSeconds; }

    template <class V>
    void Reflect(V& v) {
        ReflectBase(v);
        v("nodeInfrontOfDoor", nodeInfrontOfDoor);
        v("dressingNodes", dressingNodes);
        v("nodeInFrontOfSkiZoneDoor", nodeInFrontOfSkiZoneDoor);
        v("nodeBehindSkinZoneDoor", nodeBehindSkinZoneDoor);
    }
};

}  // namespace game
