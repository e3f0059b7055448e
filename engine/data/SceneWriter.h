#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace eng {

// Writes objects back as a scene file in one canonical form: every object with name, id (when it has one), tag,
// layer, active, transform, its registered components with all their fields, and children, nested templates
// written out in full. References become "#id" where the id is unique, else a path from the scene's roots.
class SceneWriter {
public:
    static std::string Write(const std::string& sceneName, const std::vector<GameObject*>& roots);
    // Writes the active scene to a file (replaced whole, no byte-order mark).
    static bool SaveActiveScene(const std::string& path);
};

}  // namespace eng
