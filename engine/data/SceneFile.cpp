/*
 * Makes scene files loadable by name: it registers a builder per file, and the file is loaded and
 * instantiated only when SceneManager runs that builder.
 */
#include "engine/data/SceneFile.h"

#include <filesystem>

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/data/Template.h"
#include "engine/data/TemplateInstantiator.h"

namespace eng {

void SceneFile::Register(const std::string& name, const std::string& address) {
    // Name and address are captured by value because the builder outlives this call.
    SceneManager::RegisterSceneBuilder(name, [name, address](Scene&) {
        auto scene = std::dynamic_pointer_cast<Template>(Assets::LoadNow(address));
        if (!scene || !scene->isScene) {
            Log::Error("Scene " + name + " cannot be built from " + address);
            return;
        }
        TemplateInstantiator::InstantiateScene(*scene);
    });
}

void SceneFile::RegisterAll() {
    // With an error code, a folder that cannot be opened gives an empty range instead of an
    // exception.
    std::error_code ec;
    for (auto& entry : std::filesystem::directory_iterator(AssetCatalog::PathOf("Scenes"), ec))
        if (entry.path().extension() == ".scene")
            Register(entry.path().stem().string(), "Scenes/" + entry.path().filename().string());
}

}  // namespace eng
