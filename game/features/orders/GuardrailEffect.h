#pragma once

namespace eng {
class GameObject;
}

namespace game {

// The fence of a locked cover: every skeleton under it plays "animation" once (the unlock presentation).
class GuardrailEffect {
public:
    static void Play(eng::GameObject* cover);
};

}  // namespace game
