/*
 * Tears down a scene's root objects one by one and lists them for callers.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"

namespace eng {

Scene::Scene(std::string name) : name_(std::move(name)) {}

Scene::~Scene() {
    while (!roots_.empty()) {
        GameObject* first = roots_.front().get();
        Object::DestroyImmediate(first);
        // Erases the root if destroying it left it at the front, so the loop moves on.
        if (!roots_.empty() && roots_.front().get() == first) roots_.erase(roots_.begin());
    }
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    out.reserve(roots_.size());
    for (const auto& r : roots_) out.push_back(r.get());
    return out;
}

}  // namespace eng
