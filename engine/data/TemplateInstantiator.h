#pragma once
#include "engine/core/GameObject.h"
#include "engine/data/Template.h"

namespace eng {

// Makes objects from templates, scene files and live objects. Every object is created first, then every field is
// filled and every reference resolved, and only then do the Awakes run; a failure (unknown type, unresolved
// reference, a field that does not fit) logs one error naming the template and the place, and leaves nothing
// behind.
class TemplateInstantiator {
public:
    // The template's root, under parent or as a root of the active scene; null on failure.
    static GameObject* Instantiate(const Template& source, Transform* parent = nullptr);
    // Every root of a scene file into the active scene; false on failure.
    static bool InstantiateScene(const Template& scene);
    // A copy of a live object in its current state; references inside the copied subtree point into the copy,
    // references outside it are kept.
    static GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
};

}  // namespace eng
