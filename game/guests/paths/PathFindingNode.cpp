/*
 * Reads a node's place from its transform and its zone from its object's tag, and tints the marker
 * sprite if the object has one; without a sprite, ChangeColor does nothing.
 */
#include "game/guests/paths/PathFindingNode.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

void PathFindingNode::Awake() { ChangeColor({1, 1, 1, 0}); }

void PathFindingNode::ChangeColor(eng::Color color) {
    if (auto* marker = GetComponent<eng::SpriteRenderer>()) marker->color = color;
}

eng::Vector3 PathFindingNode::Position() const { return transform().position(); }

const std::string& PathFindingNode::Zone() const { return gameObject().tag(); }

}  // namespace game
