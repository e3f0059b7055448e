/*
 * Chooses the camera to draw through and combines its placement with the current screen size into
 * a view.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"

namespace eng {

Camera* Camera::main() {
    Camera* first = nullptr;
    for (Camera* camera : GameObject::ObjectsOfType<Camera>()) {
        if (!camera->enabled()) continue;
        // A tagged camera ends the search; an untagged one is only remembered, as a tagged one may
        // follow.
        if (camera->gameObject().CompareTag("MainCamera")) return camera;
        if (!first) first = camera;
    }
    return first;
}

float Camera::aspect() const { return Screen::Aspect(); }

// Built anew on each call, so a resize shows at once.
OrthographicView Camera::View() const {
    OrthographicView view;
    view.position = transform().position();
    view.orthographicSize = orthographicSize;
    view.aspect = aspect();
    view.pixelWidth = static_cast<float>(Screen::Width());
    view.pixelHeight = static_cast<float>(Screen::Height());
    return view;
}

}  // namespace eng
