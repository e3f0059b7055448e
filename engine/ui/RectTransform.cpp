/*
 * Turns anchors, pivot, offset and size into a local rectangle and position, on demand. Getters go
 * through Fresh, which calls Update only when the shared stamp has moved; setters call Fresh, note
 * the change, write the field and then run RefreshTree. The stamp covers all elements, so a change
 * anywhere makes each one check again, and Update's comparison of inputs keeps that check short.
 * Dirty marks lead from a changed element up through its UI parents, so RefreshTree descends only
 * where needed.
 */
#include "engine/ui/RectTransform.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"

namespace eng {
namespace {

float Along(Vector2 v, RectTransform::Axis a) { return a == RectTransform::Axis::Horizontal ? v.x : v.y; }

}  // namespace

// Asking the parent for its rectangle freshens it first, and so on up the chain of UI parents.
Rect RectTransform::ParentRect() const {
    auto* parent = Of(this->parent());
    return parent ? parent->rect() : Rect{};
}

// The point between the anchors that the pivot is measured from. With a parent from x -100 and 200
// wide, anchors 0 to 1 and pivot 0.25, it is -100 + 200 * 0.25 = -50.
Vector2 RectTransform::AnchorReference(const Rect& p) const {
    return {p.x + p.width * (anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x),
            p.y + p.height * (anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y)};
}

const RectTransform& RectTransform::Fresh() const {
    // Only the cached layout changes here; the fields the caller sees are the same before and after.
    if (freshAt_ == Stamp()) return *this;
    auto& self = const_cast<RectTransform&>(*this);
    self.Update(ParentRect());
    // Read after Update, which can itself advance the counter by setting the local position; an
    // earlier stamp would already be out of date.
    self.freshAt_ = Stamp();
    return *this;
}

void RectTransform::Update(const Rect& parentRect) {
    const Transform* parent = this->parent();
    // Fields written through Reflect win once: the local position is not read back as a move, and
    // the unchanged-inputs shortcut is skipped.
    bool fieldsRule = std::exchange(fieldsWritten_, false);
    if (valid_ && !fieldsRule && localPosition_.xy() != appliedLocal_) {
        // Moved through Transform: keep where it now stands.
        Rect basis = applied_.parent == parent ? applied_.parentRect : parentRect;
        anchoredPosition_ = localPosition_.xy() - AnchorReference(basis);
    }
    Inputs now{anchorMin_, anchorMax_, pivot_, anchoredPosition_, sizeDelta_, parentRect, parent};
    if (valid_ && !fieldsRule && now == applied_) return;
    const Rect before = rect_;
    // A parent 200 wide with anchors 0 to 1 and sizeDelta -20 gives a width of 180; with pivot 0.5
    // the rectangle then starts at x -90.
    Vector2 size{parentRect.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
                 parentRect.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
    rect_ = {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
    Vector2 local = AnchorReference(parentRect) + anchoredPosition_;
    SetLocalPosition({local.x, local.y, localPosition_.z});
    // Remembered so that a later difference in the local position shows it was moved from outside.
    appliedLocal_ = local;
    applied_ = now;
    const bool wasValid = std::exchange(valid_, true);
    // The children are placed against this rectangle.
    if (!wasValid || !(rect_ == before))
        for (size_t i = 0; i < childCount(); ++i)
            if (auto* child = Of(GetChild(i))) child->MarkDirty();
}

void RectTransform::MarkDirty() {
    dirty_ = true;
    if (!attached()) return;
    // Stopping at the first marked ancestor is enough, because everything above a marked element
    // is already marked.
    for (RectTransform* at = Of(parent()); at && !at->dirty_; at = Of(at->parent())) at->dirty_ = true;
}

void RectTransform::RefreshTree() {
    // Nothing a rectangle here depends on changed since this tree was last refreshed.
    if (!dirty_) return;
    Update(ParentRect());
    freshAt_ = Stamp();
    bool below = false;
    for (size_t i = 0; i < childCount(); ++i) {
        RectTransform* child = Of(GetChild(i));
        if (!child || !child->dirty_) continue;
        child->RefreshTree();
        below = below || child->dirty_;
    }
    // Written last, since Update may have marked this element again while setting its position. It
    // stays marked only if a child still is.
    dirty_ = below;
}

void RectTransform::SetAnchorMin(Vector2 v) {
    Fresh();
    // Without the mark, RefreshTree would return before applying the new value.
    if (anchorMin_ != v) NoteChange();
    anchorMin_ = v;
    RefreshTree();
}

void RectTransform::SetAnchorMax(Vector2 v) {
    Fresh();
    if (anchorMax_ != v) NoteChange();
    anchorMax_ = v;
    RefreshTree();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    Fresh();
    if (anchorMin_ != min || anchorMax_ != max) NoteChange();
    anchorMin_ = min;
    anchorMax_ = max;
    RefreshTree();
}

void RectTransform::SetPivot(Vector2 v) {
    Fresh();
    if (pivot_ != v) NoteChange();
    pivot_ = v;
    RefreshTree();
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    // A pending move through Transform has to be absorbed before the write; otherwise Update would
    // replace the new value with the moved position.
    Fresh();
    if (anchoredPosition_ != v) NoteChange();
    anchoredPosition_ = v;
    RefreshTree();
}

void RectTransform::SetSizeDelta(Vector2 v) {
    Fresh();
    if (sizeDelta_ != v) NoteChange();
    sizeDelta_ = v;
    RefreshTree();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Fresh();
    // Fresh has just brought the applied parent rectangle up to date. With a parent 200 wide and
    // anchors 0.25 to 0.75 the span is 100, so a size of 150 stores a sizeDelta of 50.
    float span = Along(applied_.parentRect.size(), axis) * Along(anchorMax_ - anchorMin_, axis);
    float& along = axis == Axis::Horizontal ? sizeDelta_.x : sizeDelta_.y;
    if (along != size - span) NoteChange();
    along = size - span;
    RefreshTree();
}

void RectTransform::GetWorldCorners(Vector3 (&corners)[4]) const {
    Rect r = rect();
    corners[0] = TransformPoint({r.x, r.y, 0});
    corners[1] = TransformPoint({r.x, r.y + r.height, 0});
    corners[2] = TransformPoint({r.x + r.width, r.y + r.height, 0});
    corners[3] = TransformPoint({r.x + r.width, r.y, 0});
}

}  // namespace eng

namespace eng {

const UiParts& RectTransform::Parts() const {
    const uint64_t version = HierarchyVersion::Current();
    // The returned reference points at this cache, so its contents can change on a call after the
    // hierarchy does.
    if (partsAt_ != version) {
        parts_ = UiParts::Gather(gameObject());
        partsAt_ = version;
    }
    return parts_;
}

bool RectTransform::HasLayoutBelow() const {
    const uint64_t version = HierarchyVersion::Current();
    if (layoutScanAt_ == version) return layoutBelow_;
    const GameObject& go = gameObject();
    // Presence alone counts, enabled or not; the layout passes check the enabled state themselves.
    bool found = go.GetComponent<LayoutGroup>() || go.GetComponent<ContentSizeFitter>();
    // The scan ends at the first find, so later siblings keep their old answer until they are
    // asked themselves.
    for (size_t i = 0; i < childCount() && !found; ++i)
        if (const auto* child = Of(GetChild(i))) found = child->HasLayoutBelow();
    layoutScanAt_ = version;
    layoutBelow_ = found;
    return found;
}

}  // namespace eng
