/*
 * Moves a content rectangle inside a view by dragging, gliding and springing back. The drag
 * handlers place the content relative to where the drag began, while LateUpdate measures the speed
 * during a drag and moves the content when there is none. Both use Offset to find the correction
 * back to the view's edges and SetContentPosition to apply the result, which skips disabled axes
 * and raises onValueChanged. Edges are compared in the view's space.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"

namespace eng {

RectTransform* ScrollRect::View() const {
    if (RectTransform* v = viewport.Get()) return v;
    return RectTransform::Of(&transform());
}

Rect ScrollRect::ViewBounds() const {
    RectTransform* view = View();
    return view ? view->rect() : Rect{};
}

namespace {

// A point of `from`'s space in the space of `view`: level by level when the view is above it (no round trip
// through world space, so content placed at the view's edge stays exactly there), else through world space.
Vector3 InViewSpace(const Transform& from, const Transform& view, Vector3 p) {
    if (!from.IsChildOf(view)) return view.InverseTransformPoint(from.TransformPoint(p));
    // Climbs one parent per step, applying scale, rotation and translation in that order. It stops
    // before the view's own transform, since the result is wanted in the view's space.
    for (const Transform* t = &from; t != &view; t = t->parent())
        p = t->localRotation() * Vector3::Scale(t->localScale(), p) + t->localPosition();
    return p;
}

}  // namespace

Rect ScrollRect::ContentBounds() const {
    RectTransform* c = content.Get();
    RectTransform* view = View();
    if (!c || !view) return {};
    const Rect r = c->rect();
    // All four corners are needed because under rotation any of them can become an extreme.
    const Vector3 corners[4] = {{r.x, r.y, 0}, {r.x, r.y + r.height, 0}, {r.x + r.width, r.y + r.height, 0}, {r.x + r.width, r.y, 0}};
    Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (const Vector3& corner : corners) {
        Vector2 p = InViewSpace(*c, *view, corner).xy();
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // Content smaller than the view counts as filling it, around its pivot.
    Rect viewRect = ViewBounds();
    Vector2 pivot = c->pivot();
    // With a view 100 wide, content from 10 to 70 and pivot 0.5, 40 is missing and the bounds
    // become -10 to 90. Bounds are thus at least as large as the view, which Offset relies on.
    for (int axis = 0; axis < 2; ++axis) {
        float& l = axis ? lo.y : lo.x;
        float& h = axis ? hi.y : hi.x;
        float missing = (axis ? viewRect.height : viewRect.width) - (h - l);
        if (missing > 0) {
            float p = axis ? pivot.y : pivot.x;
            l -= missing * p;
            h += missing * (1 - p);
        }
    }
    return Rect::MinMax(lo, hi);
}

Vector2 ScrollRect::Offset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    Rect view = ViewBounds(), bounds = ContentBounds();
    // For a view of 0 to 100, content at 10 to 150 leaves a gap on the low side and gives -10;
    // content at -50 to 80 gives +20. Both gaps cannot be open at once, as the bounds are no
    // smaller than the view. The small tolerance ignores rounding noise.
    auto axisOffset = [](float viewMin, float viewMax, float min, float max) {
        float minOffset = viewMin - min, maxOffset = viewMax - max;
        if (minOffset < -0.001f) return minOffset;
        if (maxOffset > 0.001f) return maxOffset;
        return 0.0f;
    };
    if (horizontal) offset.x = axisOffset(view.x, view.x + view.width, bounds.x + delta.x, bounds.x + bounds.width + delta.x);
    if (vertical) offset.y = axisOffset(view.y, view.y + view.height, bounds.y + delta.y, bounds.y + bounds.height + delta.y);
    return offset;
}

// Resistance grows with the overshoot: 100 past the edge of a view 200 long gives about 43, and
// the result approaches the view's size without exceeding it. The sign of the input is kept.
float ScrollRect::RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    float sign = overStretching < 0 ? -1.0f : 1.0f;
    return (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize * sign;
}

bool ScrollRect::LocalCursor(const PointerEventData& data, Vector2& local) const {
    RectTransform* view = View();
    Canvas* canvas = view ? Canvas::Of(view->gameObject()) : nullptr;
    // The camera of the press comes first, then the canvas's own. With neither, the conversion
    // fails and the drag handlers do nothing.
    Camera* camera = data.pressEventCamera ? data.pressEventCamera : canvas ? canvas->camera() : nullptr;
    return view && RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, data.position, camera, local);
}

void ScrollRect::SetContentPosition(Vector2 position) {
    RectTransform* c = content.Get();
    if (!c) return;
    Vector2 now = c->anchoredPosition();
    if (!horizontal) position.x = now.x;
    if (!vertical) position.y = now.y;
    // Returning here keeps listeners from being called when nothing moved, for example when only a
    // disabled axis was asked to change.
    if (position == now) return;
    c->SetAnchoredPosition(position);
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (!content || !LocalCursor(data, pointerStart_)) return;
    contentStart_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    Vector2 local;
    if (!dragging_ || !content || !LocalCursor(data, local)) return;
    // Computed from the start of the drag, not from the last event, so neither rounding nor the
    // rubber resistance builds up over many events.
    Vector2 position = contentStart_ + (local - pointerStart_);
    Vector2 offset = Offset(position - content->anchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        Rect view = ViewBounds();
        // The offset has just put the content back at the edge; this gives part of the overshoot
        // back. An offset of -100 in a view 200 wide leaves the content about 43 past the edge.
        if (offset.x != 0) position.x -= RubberDelta(offset.x, view.width);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, view.height);
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (!c) return;
    float dt = Time::unscaledDeltaTime;
    Vector2 offset = Offset({});
    if (!dragging_ && (offset != Vector2{} || velocity_ != Vector2{})) {
        Vector2 position = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& p = axis ? position.y : position.x;
            float& v = axis ? velocity_.y : velocity_.x;
            float off = axis ? offset.y : offset.x;
            if (movementType == MovementType::Elastic && off != 0) {
                // Springs back over about `elasticity` seconds.
                float step = elasticity > 0 ? std::min(1.0f, dt / elasticity) : 1.0f;
                // Each frame covers a share of the distance still left: one fifth for a frame of
                // 0.02 s with elasticity 0.1. The cap at 1 keeps a long frame from shooting past
                // the edge.
                p += off * step;
                v = 0;
            } else if (inertia) {
                // The power of dt makes the slowdown independent of frame rate: at 0.135 the speed
                // falls to 13.5 % after one second. The cutoff below ends a glide that would
                // otherwise only shrink.
                v *= std::pow(decelerationRate, dt);
                if (std::abs(v) < 1) v = 0;
                p += v * dt;
            } else {
                v = 0;
            }
        }
        // Offset adds its argument to the content's current bounds, so it gets the planned
        // movement while the content is still unmoved.
        if (movementType == MovementType::Clamped) position += Offset(position - c->anchoredPosition());
        SetContentPosition(position);
    }
    // Without a position from an earlier frame the difference would yield a false speed. The blend
    // below moves about a sixth of the way to the newest speed in a frame of 1/60 s, so one jerky
    // frame does not decide the glide.
    if (dragging_ && inertia && dt > 0 && hasPrevious_) {
        Vector2 newVelocity = (c->anchoredPosition() - previousPosition_) / dt;
        velocity_ = Vector2::Lerp(velocity_, newVelocity, std::min(1.0f, dt * 10));
    }
    previousPosition_ = c->anchoredPosition();
    hasPrevious_ = true;
}

Vector2 ScrollRect::normalizedPosition() const {
    Rect view = ViewBounds(), bounds = ContentBounds();
    // A view of 0 to 100 over content from -50 to 250 gives 50 / 200 = 0.25. Content no larger
    // than the view answers only 0 or 1, which also avoids dividing by zero.
    auto axis = [](float viewMin, float viewSize, float min, float size) {
        return size <= viewSize ? (viewMin > min ? 1.0f : 0.0f) : (viewMin - min) / (size - viewSize);
    };
    return {axis(view.x, view.width, bounds.x, bounds.width), axis(view.y, view.height, bounds.y, bounds.height)};
}

void ScrollRect::SetNormalizedPosition(Vector2 target) {
    RectTransform* c = content.Get();
    if (!c) return;
    Rect view = ViewBounds(), bounds = ContentBounds();
    Vector2 position = c->anchoredPosition();
    // Inverts normalizedPosition: with 200 hidden, a target of 0.5 wants the content's low edge
    // 100 below the view's. An axis with nothing hidden stays where it is.
    float hidden = bounds.width - view.width;
    if (hidden > 0) position.x += (view.x - target.x * hidden) - bounds.x;
    hidden = bounds.height - view.height;
    if (hidden > 0) position.y += (view.y - target.y * hidden) - bounds.y;
    SetContentPosition(position);
}

}  // namespace eng
