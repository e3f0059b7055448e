#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/data/RefField.h"
#include "game/core/util/SceneInstance.h"
#include "game/guests/paths/PathFindingNode.h"

namespace game {

// The spots where guests throw litter and quarrel, ordered so that the zones opened so far give the first 3, 9,
// 11 or 14 of them. A spot is held from the moment a misbehaviour takes it until its marker completes.
class BadBehaviorNodeMgr : public SceneInstance<BadBehaviorNodeMgr> {
public:
    static constexpr int NODE_TOTAL_NUMBER_START = 3;
    static constexpr int NODE_TOTAL_NUMBER_AFTER_UNLOCK_FOODZONE = 9;
    static constexpr int NODE_TOTAL_NUMBER_AFTER_UNLOCK_PLAYZONE = 11;
    static constexpr int NODE_TOTAL_NUMBER_AFTER_UNLOCK_BUSINESSZONE = 14;

    std::vector<eng::Ref<PathFindingNode>> nodeList;
    std::vector<bool> nodeLock;

    template <class V>
    void Reflect(V& v) {
        v("nodeList", nodeList);
    }

    void Start() override;
    // A free usable spot, now held; null (with a warning) when every usable spot is held.
    PathFindingNode* GetRandomBadBehaviorNode();
    void UnlockNode(PathFindingNode* node);
    int GetLengthOfNodeList() const;
    // How many spots can be drawn: the usable count, bounded by the spots the scene has.
    int UsableCount() const;

private:
    // The free spots of a draw, in a list with room for every spot.
    std::vector<int> _free;
};

}  // namespace game
