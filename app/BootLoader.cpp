/*
 * The keep flag is set in Awake, so it is in place before Start loads the next scene.
 */
#include "app/BootLoader.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace app {

void BootLoader::Awake() { gameObject().SetKeepAcrossLoads(true); }

void BootLoader::Start() { eng::SceneManager::LoadScene("Game"); }

}  // namespace app
