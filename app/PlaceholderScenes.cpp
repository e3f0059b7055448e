/*
 * Registers a builder function under each scene name; the objects themselves are created only when
 * a builder runs.
 */
#include "app/PlaceholderScenes.h"

#include "app/BootLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace app {

void PlaceholderScenes::Register() {
    eng::SceneManager::RegisterSceneBuilder(
        "Init", [](eng::Scene&) { eng::GameObject::Create("Boot")->AddComponent<BootLoader>(); });
    eng::SceneManager::RegisterSceneBuilder("Game", [](eng::Scene&) { eng::GameObject::Create("Game"); });
}

}  // namespace app
