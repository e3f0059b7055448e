#pragma once
#include <vector>

#include "engine/core/Affine3.h"
#include "engine/core/Component.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector.h"

namespace eng {

// Position, rotation and scale of a GameObject relative to its parent, and its place among its siblings.
// Inverse operations treat a zero scale axis as collapsing that axis (no division by zero).
// UI layouts derive from this (RectTransform).
// The world pose is cached: a local change or a re-parent marks this transform and everything below it stale, and
// the next world query recomputes it once (parents first).
class Transform : public Component {
public:
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p) { WriteLocal(localPosition_, p); }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q) { WriteLocal(localRotation_, q.Normalized()); }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { WriteLocal(localRotation_, Quaternion::Euler(degrees)); }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) { WriteLocal(localScale_, s); }

    Vector3 position() const { return World().position; }
    void SetPosition(Vector3 world);
    Quaternion rotation() const { return World().rotation; }
    void SetRotation(Quaternion world);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // World scale as the product of the scales up the chain (rotation is not folded in).
    Vector3 lossyScale() const { return World().scale; }
    void SetLossyScale(Vector3 world);

    Vector3 TransformPoint(Vector3 local) const { return World().toWorld.Apply(local); }
    Vector3 InverseTransformPoint(Vector3 world) const { return ToLocal().Apply(world); }
    const Affine3& localToWorldMatrix() const { return World().toWorld; }
    // A UI element's transform (a RectTransform); set once by its constructor.
    bool isRect() const { return isRect_; }

    Transform* parent() const;
    Transform& root();
    // Moves this object under `parent` (null: a root of its scene) as its last child, keeping the world pose
    // or, with worldPositionStays false, the local one. Parenting under itself or a descendant is refused.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    bool IsChildOf(const Transform& other) const;
    size_t childCount() const;
    // Room for `extra` children beyond those it has, for an object that takes children and gives them back while
    // it plays (a skier's trail), so that taking one does not grow its list then.
    void ReserveChildren(size_t extra);
    Transform* GetChild(size_t index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

protected:
    // Marks the cached world pose of this transform and of everything below it stale.
    void MarkWorldStale();
    template <class T>
    void WriteLocal(T& field, const T& value) {
        if (field == value) return;
        field = value;
        MarkWorldStale();
        LocalChanged();
    }
    // After a local position, rotation or scale changed.
    virtual void LocalChanged() {}
    // After this object was put under a (new) parent, or made with one.
    virtual void ParentChanged() {}

    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
    bool isRect_ = false;

private:
    friend class GameObject;
    struct WorldPose {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale = Vector3::one();
        Affine3 toWorld;
    };
    const WorldPose& World() const;
    const Affine3& ToLocal() const;

    mutable WorldPose world_;
    mutable Affine3 toLocal_;
    mutable bool worldStale_ = true;
    mutable bool toLocalStale_ = true;
};

}  // namespace eng
