#pragma once
#include <functional>

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace game {

// A loaded window template: makes one instance of the window as the last child of `parent` and returns its
// root. Empty when the template was not found.
using WindowTemplate = std::function<eng::GameObject*(eng::Transform& parent)>;

}  // namespace game
