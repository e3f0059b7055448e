#pragma once
#include <string>

namespace eng {

// Scene files ("Scenes/Game.scene") as the scenes SceneManager loads by name.
class SceneFile {
public:
    // The scene `name` is built from the file at this address; a file that fails to load leaves the scene empty
    // after an error line.
    static void Register(const std::string& name, const std::string& address);
    // Every "Scenes/<name>.scene" under the asset catalogue, by its file name.
    static void RegisterAll();
};

}  // namespace eng
