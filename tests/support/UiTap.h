#pragma once
#include <sstream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace testutil {

// The object at a slash-separated path of child names below `root`; null when a step is missing.
inline eng::GameObject* Child(eng::GameObject& root, const std::string& path) {
    eng::Transform* at = &root.transform();
    std::stringstream steps(path);
    std::string name;
    while (at && std::getline(steps, name, '/')) {
        eng::Transform* next = nullptr;
        for (size_t i = 0; i < at->childCount() && !next; ++i)
            if (at->GetChild(i)->gameObject().name() == name) next = at->GetChild(i);
        at = next;
    }
    return at ? &at->gameObject() : nullptr;
}

// Where a UI element's centre is on the screen (pixels, origin bottom-left), as the main camera shows it.
inline eng::Vector2 ScreenCentre(eng::GameObject& element) {
    eng::Vector3 corners[4];
    static_cast<eng::RectTransform&>(element.transform()).GetWorldCorners(corners);
    const eng::Vector3 mid = (corners[0] + corners[2]) * 0.5f;
    const eng::Vector3 screen = eng::Camera::main()->WorldToScreenPoint(mid);
    return {screen.x, screen.y};
}

// A player's tap at the centre of the element at `path` below `root`: a touch down in one frame and up in the
// next, through the engine's input, so a hidden, covered or masked control does not get it. `frame` runs one frame.
template <class Frame>
bool Tap(eng::GameObject& root, const std::string& path, Frame frame) {
    eng::GameObject* element = Child(root, path);
    if (!element) return false;
    const eng::Vector2 at = ScreenCentre(*element);
    eng::Input::PressTouch(0, at);
    frame();
    eng::Input::ReleaseTouch(0, at);
    frame();
    return true;
}

}  // namespace testutil
