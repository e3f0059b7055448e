#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {

// The engine's side of components: creation order for Update and LateUpdate (only classes that have one), the
// Starts still to run, and the Awakes held back while a scene is being built (so every object exists before the
// first Awake).
class Lifecycle {
public:
    static void Register(Component& component);
    static void NoteRemoved() { ++Removed(); }
    // A component not started yet became active: the next pass of Starts looks at the waiting ones again.
    static void NoteActivated();

    static void BeginSceneBuild();
    // Runs Awake and OnEnable of everything created since BeginSceneBuild, in creation order.
    static void EndSceneBuild();

    static void RunStarts();
    static void RunUpdates();
    static void RunLateUpdates();
    // Drops destroyed components from the lists.
    static void Compact();
    static void Clear();

    static void Invoke(Component& component, void (Component::*callback)(), const char* name);

private:
    static size_t& Removed();
    static void RunEveryStarted(std::vector<Ref<Component>>& list, void (Component::*callback)(), const char* name);
};

}  // namespace eng
