#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/data/RefField.h"

namespace game {

// A node of the guests' walking graph: its links (searches follow them in list order), its id in the path cache
// and whether it is an exit of its zone. The zone is the tag of the node's object. The search scratch values carry
// the number of the search that wrote them, so a value left by an earlier search reads as unset.
class PathFindingNode : public eng::Component {
public:
    std::vector<eng::Ref<PathFindingNode>> connectNode;
    bool isActive = true;
    int nodeId = -1;
    bool shouldPreCalculate = false;
    bool isZoneOutNode = false;

    // Search scratch, valid only while searchStamp is the running search's number.
    float tmpF = 0, tmpG = 0, tmpH = 0;
    PathFindingNode* tmpParentNode = nullptr;
    unsigned searchStamp = 0;
    unsigned closedStamp = 0;

    // The marker sprite starts white and fully transparent, so markers are invisible in play.
    void Awake() override;
    void ChangeColor(eng::Color color);
    eng::Vector3 Position() const;
    const std::string& Zone() const;

    template <class V>
    void Reflect(V& v) {
        v("connectNode", connectNode);
        v("isActive", isActive);
        v("nodeId", nodeId);
        v("shouldPreCalculate", shouldPreCalculate);
        v("isZoneOutNode", isZoneOutNode);
    }
};

}  // namespace game
