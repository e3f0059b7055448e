#pragma once

namespace eng {
class GameObject;
}

namespace game {

// Touch input in the park and its lock for tutorials. Init will install the touch handler on the given object
// (the park scene's root) once touch input exists.
class InputHandlerMgr {
public:
    static void Init(eng::GameObject&) {}
};

}  // namespace game
