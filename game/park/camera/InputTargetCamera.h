#pragma once
#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace game {

// The park camera, on the scene's camera object.
class InputTargetCamera : public eng::Component {
public:
    static constexpr float kCameraZ = -10;
    static inline InputTargetCamera* mainCamera = nullptr;

    void Awake() override { mainCamera = this; }
    void OnDestroy() override;

    // Puts the camera over the world position; z stays the camera's own.
    void SetPos(eng::Vector3 pos);
};

}  // namespace game
