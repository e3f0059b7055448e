#pragma once
#include <string>

namespace eng {

class GameObject;

// The scene-wide ids ("#ticket_gate_1") that templates and scene files give objects.
class ObjectIds {
public:
    static void Set(const GameObject& object, const std::string& id);
    // Empty when the object has none.
    static const std::string& Of(const GameObject& object);
    // The active scene's active or inactive object with this id; null when none, or more than one.
    static GameObject* FindInScene(const std::string& id, int* count = nullptr);
};

}  // namespace eng
