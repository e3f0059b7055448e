/*
 * Marks its root, if asked, to survive scene loads before requesting the next scene; an empty name
 * loads nothing.
 */
#include "engine/data/SceneSwitch.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace eng {

void SceneSwitch::Awake() {
    if (keepAcrossLoads) transform().root().gameObject().SetKeepAcrossLoads(true);
}

void SceneSwitch::Start() {
    if (!scene.empty()) SceneManager::LoadScene(scene);
}

}  // namespace eng
