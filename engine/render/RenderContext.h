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

private:
    RenderBackend& backend_;
    const OrthographicView& view_;
};

}  // namespace eng
