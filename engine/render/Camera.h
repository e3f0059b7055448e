#pragma once
#include "engine/core/Component.h"
#include "engine/data/TemplateFields.h"
#include "engine/render/OrthographicView.h"

namespace eng {

// An orthographic camera looking along +z from its object's position (z is -10 for the park camera). Its aspect
// follows the screen.
class Camera : public Component {
public:
    float orthographicSize = 5;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};

    // The camera drawn through: the first enabled one tagged "MainCamera", else the first enabled one.
    static Camera* main();

    float aspect() const;
    OrthographicView View() const;
    Vector3 WorldToScreenPoint(Vector3 world) const { return View().WorldToScreen(world); }
    Vector3 ScreenToWorldPoint(Vector3 screen) const { return View().ScreenToWorld(screen); }
    Vector3 WorldToViewportPoint(Vector3 world) const { return View().WorldToViewport(world); }
    Vector3 ViewportToWorldPoint(Vector3 viewport) const { return View().ViewportToWorld(viewport); }
    Vector3 ScreenToViewportPoint(Vector3 screen) const { return View().ScreenToViewport(screen); }
    Vector3 ViewportToScreenPoint(Vector3 viewport) const { return View().ViewportToScreen(viewport); }

    template <class V>
    void Reflect(V& v) {
        v("orthographicSize", orthographicSize);
        v("backgroundColor", backgroundColor);
    }
};

}  // namespace eng
