#pragma once
#include "engine/core/Transform.h"
#include "engine/render/OrthographicView.h"
#include "engine/render/RenderBackend.h"

namespace eng {

// What a drawable draws with: the backend and the camera's view of the world.
class RenderContext {
public:
    RenderContext(RenderBackend& backend, const OrthographicView& view) : backend_(backend), view_(view) {}

    RenderBackend& backend() const { return backend_; }
    const OrthographicView& view() const { return view_; }
    // A point in the transform's local space (z = 0) on the screen.
    Vector2 ToScreen(const Transform& transform, Vector2 local) const {
        return view_.WorldToScreen(transform.TransformPoint(Vector3(local))).xy();
    }

    // The same map for many points of one transform: local (z = 0) to screen pixels in one 2x3 product.
    struct ScreenMap {
        float xx, xy, x0, yx, yy, y0;
        Vector2 operator()(Vector2 p) const { return {xx * p.x + xy * p.y + x0, yx * p.x + yy * p.y + y0}; }
    };
    ScreenMap MapToScreen(const Transform& transform) const {
        const Affine3& m = transform.localToWorldMatrix();
        const float sx = view_.pixelWidth / (2 * view_.HalfWidth()), sy = view_.pixelHeight / (2 * view_.HalfHeight());
        return {m.m[0][0] * sx, m.m[0][1] * sx, (m.t.x - view_.position.x) * sx + 0.5f * view_.pixelWidth,
                m.m[1][0] * sy, m.m[1][1] * sy, (m.t.y - view_.position.y) * sy + 0.5f * view_.pixelHeight};
    }

private:
    RenderBackend& backend_;
    const OrthographicView& view_;
};

}  // namespace eng
