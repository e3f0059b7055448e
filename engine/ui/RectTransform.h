#pragma once
#include <cstdint>

#include "engine/core/HierarchyVersion.h"
#include "engine/core/Transform.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiParts.h"

namespace eng {

// The transform of a UI element: a rectangle placed against its parent's rectangle by anchors (fractions of the
// parent), a pivot (fraction of its own rectangle), the pivot's offset from the anchors (anchoredPosition) and the
// amount by which it is larger than the span of its anchors (sizeDelta). Its local position follows from these and
// is kept up to date when the parent's rectangle changes; a position set through Transform (a world move, a
// re-parent keeping the world pose) is taken back into anchoredPosition.
class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    RectTransform() { isRect_ = true; }
    // The transform as a RectTransform, null when it is not one (cheaper than a lookup on the frame's paths).
    static RectTransform* Of(Transform* t) { return t && t->isRect() ? static_cast<RectTransform*>(t) : nullptr; }
    static const RectTransform* Of(const Transform* t) {
        return t && t->isRect() ? static_cast<const RectTransform*>(t) : nullptr;
    }

    Vector2 anchorMin() const { return Fresh().anchorMin_; }
    Vector2 anchorMax() const { return Fresh().anchorMax_; }
    Vector2 pivot() const { return Fresh().pivot_; }
    Vector2 anchoredPosition() const { return Fresh().anchoredPosition_; }
    Vector2 sizeDelta() const { return Fresh().sizeDelta_; }
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 v);
    void SetAnchoredPosition(Vector2 v);
    void SetSizeDelta(Vector2 v);
    // Sets the size along one axis, whatever the anchors' span.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The rectangle in local space (its origin is the pivot).
    Rect rect() const { return Fresh().rect_; }
    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vector3 (&corners)[4]) const;
    // Whether a local point lies inside the rectangle.
    bool ContainsLocal(Vector2 local) const { return rect().Contains(local); }

    // Brings this element and every UI element below it in line with their fields (after fields were written
    // directly, as template reading does, or after a parent moved them through Transform).
    void RefreshTree();
    // Whether this element or one below it carries a layout group or a size fitter; layout passes leave the
    // other subtrees alone. Kept until the hierarchy changes.
    bool HasLayoutBelow() const;
    // The UI components on this element, kept until the hierarchy changes.
    const UiParts& Parts() const;

    template <class V>
    void Reflect(V& v) {
        v("anchorMin", anchorMin_);
        v("anchorMax", anchorMax_);
        v("pivot", pivot_);
        v("anchoredPosition", anchoredPosition_);
        v("sizeDelta", sizeDelta_);
        // Fields read this way (a template) are the layout: a position the Transform was given meanwhile does not
        // count as a move.
        fieldsWritten_ = true;
        ++changes_;
        MarkDirty();
    }

private:
    struct Inputs {
        Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        Rect parentRect;
        const Transform* parent = nullptr;
        bool operator==(const Inputs&) const = default;
    };

    // The parent's rectangle, or an empty one at the origin when the parent is not a UI element.
    Rect ParentRect() const;
    Vector2 AnchorReference(const Rect& parentRect) const;
    // Recomputes what changed since the last call; returns this for chaining.
    const RectTransform& Fresh() const;
    void Update(const Rect& parentRect);
    void LocalChanged() override {
        ++changes_;
        MarkDirty();
    }
    void ParentChanged() override { MarkDirty(); }
    // A field changed through a setter.
    void NoteChange() {
        ++changes_;
        MarkDirty();
    }
    // Marks this element for the next refresh of its tree, and the way down to it from the top.
    void MarkDirty();

    // Moves on with every change a rectangle can depend on (fields, moves through Transform); with the
    // hierarchy's version it tells whether what was worked out before still holds.
    static inline uint64_t changes_ = 0;
    static uint64_t Stamp() { return changes_ + HierarchyVersion::Current(); }
    // The stamp at which this element, and this element with everything below it, were last brought up to date.
    uint64_t freshAt_ = 0;
    // This element, or one below it, is not in line with its fields; set on every element above a marked one,
    // so a refresh goes down the marked ways only.
    bool dirty_ = true;
    mutable uint64_t layoutScanAt_ = 0;
    mutable bool layoutBelow_ = false;
    mutable uint64_t partsAt_ = 0;
    mutable UiParts parts_;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_;
    Vector2 sizeDelta_{100, 100};

    bool valid_ = false;
    bool fieldsWritten_ = false;
    Inputs applied_;
    Vector2 appliedLocal_;
    Rect rect_;
};

}  // namespace eng
