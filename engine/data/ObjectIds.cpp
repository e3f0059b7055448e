/*
 * Holds object ids in a side table keyed by instanceId, and finds an object by walking the active
 * scene's trees and comparing each one's id. There is no reverse index, so every search visits the
 * whole scene.
 */
#include "engine/data/ObjectIds.h"

#include <functional>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneManager.h"

namespace eng {
namespace {

std::unordered_map<int, std::string>& Ids() {
    static std::unordered_map<int, std::string> ids;
    static bool registered = false;
    if (!registered) {
        registered = true;
        Registry::Add([] { Ids().clear(); });
    }
    return ids;
}

void Visit(GameObject& go, const std::function<void(GameObject&)>& visit) {
    visit(go);
    for (size_t i = 0; i < go.transform().childCount(); ++i) Visit(go.transform().GetChild(i)->gameObject(), visit);
}

}  // namespace

void ObjectIds::Set(const GameObject& object, const std::string& id) {
    // An empty id removes the entry, so Of answers as if none had been set.
    if (id.empty())
        Ids().erase(object.instanceId());
    else
        Ids()[object.instanceId()] = id;
}

const std::string& ObjectIds::Of(const GameObject& object) {
    // Static, so the returned reference stays valid after the call.
    static const std::string none;
    auto it = Ids().find(object.instanceId());
    return it == Ids().end() ? none : it->second;
}

GameObject* ObjectIds::FindInScene(const std::string& id, int* count) {
    GameObject* found = nullptr;
    int matches = 0;
    for (GameObject* root : SceneManager::GetActiveScene().GetRootGameObjects())
        Visit(*root, [&](GameObject& go) {
            if (!go.isDestroyed() && Of(go) == id) {
                found = &go;
                ++matches;
            }
        });
    if (count) *count = matches;
    // found holds the last match, so it is returned only when unique; count lets the caller tell
    // none from several.
    return matches == 1 ? found : nullptr;
}

}  // namespace eng
