/*
 * Keeps each object's local pose and derives its world pose from the parent chain on demand. Local
 * writes only mark caches stale through the subtree; World() and ToLocal() later rebuild them,
 * asking the parent first. World setters convert their value into the parent's space and go
 * through the local setters, so they share the same marking. Hierarchy changes detach the
 * GameObject from its sibling list and insert it again.
 */
#include "engine/core/Transform.h"

#include <climits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

// A zero axis maps to 0, so a collapsed parent scale gives finite local values.
float SafeInverse(float v) { return v == 0.0f ? 0.0f : 1.0f / v; }
Vector3 SafeInverse(Vector3 v) { return {SafeInverse(v.x), SafeInverse(v.y), SafeInverse(v.z)}; }

}  // namespace

Transform* Transform::parent() const {
    GameObject* p = gameObject().parent();
    return p ? &p->transform() : nullptr;
}

Transform& Transform::root() {
    Transform* t = this;
    while (Transform* p = t->parent()) t = p;
    return *t;
}

const Transform::WorldPose& Transform::World() const {
    if (!worldStale_) return world_;
    const Transform* p = parent();
    const Affine3 local = Affine3::FromTRS(localPosition_, localRotation_, localScale_);
    if (p) {
        const WorldPose& up = p->World();
        world_.toWorld = up.toWorld * local;
        world_.position = world_.toWorld.t;
        // Rotation and scale are combined up the chain separately, not extracted from the matrix,
        // which may contain shear.
        world_.rotation = up.rotation * localRotation_;
        world_.scale = Vector3::Scale(up.scale, localScale_);
    } else {
        world_ = {localPosition_, localRotation_, localScale_, local};
    }
    worldStale_ = false;
    return world_;
}

const Affine3& Transform::ToLocal() const {
    if (!toLocalStale_) return toLocal_;
    const Affine3 local = Affine3::InverseOfTRS(localPosition_, localRotation_, localScale_);
    const Transform* p = parent();
    // The inverse of parent * local is local⁻¹ * parent⁻¹, hence the reversed order compared with
    // World().
    toLocal_ = p ? local * p->ToLocal() : local;
    toLocalStale_ = false;
    return toLocal_;
}

// The two caches refresh independently, so the walk may stop only when both are stale. Refreshing
// a child refreshes its ancestors too, so a stale cache here means the same cache is stale below.
void Transform::MarkWorldStale() {
    // A stale transform has a stale subtree already.
    if (worldStale_ && toLocalStale_) return;
    worldStale_ = true;
    toLocalStale_ = true;
    for (const auto& child : gameObject().children_) child->transform().MarkWorldStale();
}

void Transform::SetPosition(Vector3 world) {
    const Transform* p = parent();
    SetLocalPosition(p ? p->InverseTransformPoint(world) : world);
}

void Transform::SetRotation(Quaternion world) {
    const Transform* p = parent();
    SetLocalRotation(p ? p->rotation().Inverse() * world : world);
}

void Transform::SetLossyScale(Vector3 world) {
    const Transform* p = parent();
    // Divides per axis: a wanted 3 under a parent scale of 2 stores 1.5.
    SetLocalScale(p ? Vector3::Scale(world, SafeInverse(p->lossyScale())) : world);
}

// Counts the transform itself as its own child, which lets SetParent refuse both cases with one
// test.
bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent())
        if (t == &other) return true;
    return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    GameObject& go = gameObject();
    if (parent && parent->IsChildOf(*this)) {
        Log::Error("SetParent: '" + go.name() + "' cannot go under itself or its own child");
        return;
    }
    // Read before the move, while the old parent still defines the world pose.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();
    GameObject* newParent = parent ? &parent->gameObject() : nullptr;
    // A child joins its new parent's scene; an object becoming a root stays in its own.
    Scene* scene = newParent ? newParent->scene() : go.scene();
    GameObject::Insert(go.Detach(), newParent, scene, SIZE_MAX);
    if (worldPositionStays) {
        SetRotation(worldRotation);
        SetLossyScale(worldScale);
        SetPosition(worldPosition);
    }
    go.PropagateActive(newParent ? newParent->activeInHierarchy() : true);
}

size_t Transform::childCount() const { return gameObject().children_.size(); }

void Transform::ReserveChildren(size_t extra) {
    auto& children = gameObject().children_;
    children.reserve(children.size() + extra);
}

Transform* Transform::GetChild(size_t index) const {
    const auto& children = gameObject().children_;
    return index < children.size() ? &children[index]->transform() : nullptr;
}

int Transform::GetSiblingIndex() const { return static_cast<int>(gameObject().IndexInSiblings()); }

void Transform::SetSiblingIndex(int index) {
    GameObject& go = gameObject();
    const size_t count = go.SiblingList().size();
    // Clamps to the ends: among 4 siblings, -1 gives 0 and INT_MAX gives 3.
    const size_t target = index < 0 ? 0 : std::min(static_cast<size_t>(index), count - 1);
    if (target == go.IndexInSiblings()) return;
    GameObject* parent = go.parent();
    Scene* scene = go.scene();
    GameObject::Insert(go.Detach(), parent, scene, target);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(INT_MAX); }

}  // namespace eng
