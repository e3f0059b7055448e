/*
 * Finds the topmost collider under a point by scanning them all and comparing draw ranks, which
 * come from the nearest renderer up the parent chain.
 */
#include "engine/input/Physics2D.h"

#include <limits>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/input/Collider2D.h"
#include "engine/render/Renderer.h"

namespace eng {
namespace {

std::pair<int, int> DrawRank(const Collider2D& collider) {
    for (const GameObject* go = &collider.gameObject(); go; go = go->parent())
        if (const Renderer* renderer = go->GetComponent<Renderer>())
            return {renderer->SortingLayerIndex(), renderer->sortingOrder};
    // Loses to a renderer on layer 0 or above, whatever that one's order.
    return {-1, std::numeric_limits<int>::min()};
}

}  // namespace

Collider2D* Physics2D::OverlapPoint(Vector2 world) {
    Collider2D* best = nullptr;
    std::pair<int, int> bestRank;
    for (Collider2D* collider : GameObject::ObjectsOfType<Collider2D>()) {
        if (!collider->isActiveAndEnabled() || !collider->OverlapPoint(world)) continue;
        auto rank = DrawRank(*collider);
        // Pairs compare by layer first, then order, so (2, 0) beats (1, 50). The serial settles
        // equal ranks.
        if (!best || rank > bestRank || (rank == bestRank && collider->serial() > best->serial())) {
            best = collider;
            bestRank = rank;
        }
    }
    return best;
}

}  // namespace eng
