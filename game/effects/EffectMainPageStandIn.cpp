/*
 * Answers the effects' questions about the main page from the scene's canvas and main camera, with
 * neutral values when either is gone.
 */
#include "game/effects/EffectMainPageStandIn.h"

#include "engine/render/Camera.h"
#include "game/effects/EffectParts.h"

namespace game {
namespace {

// The coin icon sits near the top left of the screen.
constexpr float kCoinViewportX = 0.2f;
constexpr float kCoinViewportY = 0.95f;
constexpr float kReferenceWidth = 750;

}  // namespace

eng::Vector3 EffectMainPageStandIn::WorldToLocalPos(eng::Vector3 world) {
    eng::Transform* root = root_.Get();
    // Without a canvas the world position is returned unchanged, with its z.
    if (!root) return world;
    eng::Vector3 local = root->InverseTransformPoint(world);
    return {local.x, local.y, 0};
}

eng::Vector2 EffectMainPageStandIn::ScreenSize() {
    eng::Camera* camera = EffectParts::MainCamera();
    float aspect = camera ? camera->aspect() : 0;
    // The width is fixed and the height follows the camera: aspect 0.5 gives 750 by 1500. Without
    // a usable aspect the height is 0.
    return {kReferenceWidth, aspect > 0 ? kReferenceWidth / aspect : 0};
}

void EffectMainPageStandIn::LockFullScreen(float seconds) {
    locked = true;
    lockSeconds = seconds;
}

eng::Vector3 EffectMainPageStandIn::GetCoinImgPos() {
    eng::Camera* camera = EffectParts::MainCamera();
    if (!camera) return {};
    eng::Vector3 pos = camera->ViewportToWorldPoint({kCoinViewportX, kCoinViewportY, 0});
    return {pos.x, pos.y, 0};
}

}  // namespace game
