#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Scene.h"

namespace eng {

// Loads scenes by name. A scene's contents come from its registered builder, which creates the objects; their
// Awakes and OnEnables run once all of them exist, their Starts before the first Update. Loads replace the
// active scene at the end of a frame, one per frame, in the order asked for (a held background load keeps later
// ones waiting); root objects marked keepAcrossLoads move across. RegisterSceneBuilder is the seam where a
// scene-file loader plugs in.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    static void RegisterSceneBuilder(const std::string& name, Builder builder);
    static bool HasScene(const std::string& name);

    // Replaces the active scene at the end of this frame. An unknown name logs an error and changes nothing.
    static void LoadScene(const std::string& name);
    // Null (with an error) for an unknown name.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    static Scene& GetActiveScene();

    // True when `scene` is the active scene and is replaced at the end of this frame.
    static bool IsBeingReplaced(const Scene* scene);
    // Frame loop: carries out the next due load.
    static void ProcessPendingLoad();
    // Destroys every object and starts over with an empty scene; builders stay registered.
    static void Reset();

private:
    static void Activate(const std::string& name);
};

}  // namespace eng
