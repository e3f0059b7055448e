#pragma once
#include <array>

#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/render/Camera.h"
#include "game/core/util/SceneInstance.h"

namespace eng {
class GameObject;
}

namespace game {

// The park camera: its bounds, its zoom sizes, and the pan, zoom and jump that keep the view inside the bounds and
// tell the culling grid where the view is. size(k) = k * 750 / aspect / 200, so the visible half width is 3.75 k.
class InputTargetCamera : public SceneInstance<InputTargetCamera> {
public:
    static constexpr float kCameraZ = -10;
    static constexpr float kMoveSpeed = 0.013f;

    eng::Ref<eng::Camera> mainCamera;
    float viewPortHalfWidth = 0;
    float viewPortHalfHeight = 0;
    float bgHalfWidth = 18.75f;
    float bgHalfHeight = 33.35f;
    float leftX = -18.75f;
    float rightX = 22.55f;
    float bottomY = -32.35f;
    float topY = 32.35f;
    float maxOrzSize = 0;
    float middleOrzSize = 0;
    float minOrzSize = 0;
    float playerLevelSize = 0;
    float shoppingLevelSize = 0;
    float foodLevelSize = 0;
    float skiLowLevelSize = 0;
    float skiHighLevelSize = 0;
    float glacierForestSize = 0;
    std::array<float, 11> levelOrzSize{};

    void Awake() override;
    void Start() override;

    // Pans by a screen delta (pixels); a step that would cross an edge is dropped whole, each axis on its own.
    void MoveCamera(eng::Vector2 offset);
    // Zooms by adding offset to the size, within [min, max], then fits the view into the bounds.
    float ScaleCamera(float offset);
    // Sets the size at once (clamped to the size range), then fits the view into the bounds.
    void SetOrzSize(float size);
    // Puts the camera on pos, clamped into the bounds; z is -10.
    void SetPos(eng::Vector3 pos);
    bool TickIsCamera(eng::Vector3 pos) const;
    bool TickIsCamera(const eng::GameObject& target) const;
    eng::Vector3 GetCameraFinalPosByWorldPos(eng::Vector3 pos, float finalOrzSize) const;
    float GetViewPortHalfHeightByFinalOrzSize(float finalOrzSize) const { return finalOrzSize; }
    float GetOrzSize() const;
    float GetViewPortHalfWidth() const { return viewPortHalfWidth; }
    float GetViewPortHalfHeight() const { return viewPortHalfHeight; }
    float GetBgHalfWidth() const { return bgHalfWidth; }
    float GetBgHalfHeight() const { return bgHalfHeight; }

    void InitOrzSize();
    float CalculateOrzSize(float times) const;
    void UpdateScreenWidthAndHeight();
    void TryFixPosWhenChangeOrzSize();
    // Tells the culling grid where the view is.
    void TellGrid() const;

private:
    float Aspect() const;
    // x and y pushed inside the bounds for the given half sizes.
    eng::Vector3 Clamp(eng::Vector3 pos, float halfWidth, float halfHeight) const;
};

}  // namespace game
