// Templates and scene files, whatever their text: an input is "<address>\n<file text>" (".prefab" or ".scene").
// What parses is made into live objects with every component type of the game, and taken down again.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/data/Template.h"
#include "engine/data/TemplateInstantiator.h"
#include "tests/fuzz/FuzzGame.h"
#include "tests/fuzz/NamedInput.h"

namespace {

// Destroys the active scene's roots that were not there before.
void RemoveRootsOtherThan(const std::unordered_set<eng::GameObject*>& kept) {
    for (eng::GameObject* root : eng::SceneManager::GetActiveScene().GetRootGameObjects())
        if (!kept.contains(root)) eng::Object::DestroyImmediate(root);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::FuzzGame::Init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto input = fuzz::NamedInput::Split(data, size);
    if (!input) return -1;
    const bool scene = input->name.ends_with(".scene");
    if (!scene && !input->name.ends_with(".prefab")) return -1;
    std::shared_ptr<eng::Template> parsed = eng::Template::Parse(input->text, input->name);
    if (!parsed) return 0;
    const auto roots = eng::SceneManager::GetActiveScene().GetRootGameObjects();
    const std::unordered_set<eng::GameObject*> before(roots.begin(), roots.end());
    if (scene)
        eng::TemplateInstantiator::InstantiateScene(*parsed);
    else
        eng::TemplateInstantiator::Instantiate(*parsed);
    RemoveRootsOtherThan(before);
    return 0;
}
