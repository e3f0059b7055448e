/*
 * Fills two static containers together, so the full list and the lists by tag hold the same nodes
 * in the same order until the next InitFrom replaces both.
 */
#include "game/guests/paths/PathFindingTraversingHelper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "game/guests/paths/PathFindingNode.h"

namespace game {

void PathFindingTraversingHelper::Init() { InitFrom(eng::GameObject::FindObjectsOfType<PathFindingNode>()); }

void PathFindingTraversingHelper::InitFrom(std::vector<PathFindingNode*> nodes) {
    // A static initialiser runs once, so rebuilding the lists does not register the clearing
    // callback again.
    static const bool registered = (eng::Registry::Add([] {
                                        nodes_.clear();
                                        byTag_.clear();
                                    }),
                                    true);
    (void)registered;
    nodes_ = std::move(nodes);
    byTag_.clear();
    for (PathFindingNode* node : nodes_) byTag_[node->Zone()].push_back(node);
}

const std::vector<PathFindingNode*>& PathFindingTraversingHelper::NodesWithTag(const std::string& tag) {
    // Static, so the reference returned for an unknown tag outlives the call.
    static const std::vector<PathFindingNode*> none;
    auto it = byTag_.find(tag);
    return it == byTag_.end() ? none : it->second;
}

}  // namespace game
