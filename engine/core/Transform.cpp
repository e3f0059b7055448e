#include "engine/core/Transform.h"

#include <climits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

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

Vector3 Transform::TransformPoint(Vector3 p) const {
    for (const Transform* t = this; t; t = t->parent())
        p = t->localRotation_ * Vector3::Scale(t->localScale_, p) + t->localPosition_;
    return p;
}

Vector3 Transform::InverseTransformPoint(Vector3 p) const {
    std::vector<const Transform*> chain;
    for (const Transform* t = this; t; t = t->parent()) chain.push_back(t);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const Transform* t = *it;
        p = Vector3::Scale(SafeInverse(t->localScale_), t->localRotation_.Inverse() * (p - t->localPosition_));
    }
    return p;
}

Vector3 Transform::position() const {
    const Transform* p = parent();
    return p ? p->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 world) {
    const Transform* p = parent();
    localPosition_ = p ? p->InverseTransformPoint(world) : world;
}

Quaternion Transform::rotation() const {
    Quaternion q = localRotation_;
    for (const Transform* t = parent(); t; t = t->parent()) q = t->localRotation_ * q;
    return q;
}

void Transform::SetRotation(Quaternion world) {
    const Transform* p = parent();
    localRotation_ = (p ? p->rotation().Inverse() * world : world).Normalized();
}

Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    for (const Transform* t = parent(); t; t = t->parent()) s = Vector3::Scale(t->localScale_, s);
    return s;
}

void Transform::SetLossyScale(Vector3 world) {
    const Transform* p = parent();
    localScale_ = p ? Vector3::Scale(world, SafeInverse(p->lossyScale())) : world;
}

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
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();
    GameObject* newParent = parent ? &parent->gameObject() : nullptr;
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

Transform* Transform::GetChild(size_t index) const {
    const auto& children = gameObject().children_;
    return index < children.size() ? &children[index]->transform() : nullptr;
}

int Transform::GetSiblingIndex() const { return static_cast<int>(gameObject().IndexInSiblings()); }

void Transform::SetSiblingIndex(int index) {
    GameObject& go = gameObject();
    const size_t count = go.SiblingList().size();
    const size_t target = index < 0 ? 0 : std::min(static_cast<size_t>(index), count - 1);
    if (target == go.IndexInSiblings()) return;
    GameObject* parent = go.parent();
    Scene* scene = go.scene();
    GameObject::Insert(go.Detach(), parent, scene, target);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(INT_MAX); }

}  // namespace eng
