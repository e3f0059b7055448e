#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "game/effects/EffectParts.h"
#include "game/effects/IEffectMainPage.h"

namespace game {

// The main page as effects see it in a scene without one: a canvas the test hands over, positions through that
// canvas, the coin icon and rating button at the top bar's place; locks, pulses and sprites are counted so that
// they can be checked.
class EffectMainPageStandIn : public IEffectMainPage {
public:
    // The coin icon sits near the top left of the screen.
    static constexpr float kCoinViewportX = 0.2f;
    static constexpr float kCoinViewportY = 0.95f;
    static constexpr float kReferenceWidth = 750;

    void SetRoot(eng::Transform* root) { root_ = root; }

    eng::Transform* Root() override { return root_.Get(); }
    eng::Vector3 WorldToLocalPos(eng::Vector3 world) override {
        eng::Transform* root = root_.Get();
        if (!root) return world;
        eng::Vector3 local = root->InverseTransformPoint(world);
        return {local.x, local.y, 0};
    }
    eng::Vector2 ScreenSize() override {
        eng::Camera* camera = EffectParts::MainCamera();
        float aspect = camera ? camera->aspect() : 0;
        return {kReferenceWidth, aspect > 0 ? kReferenceWidth / aspect : 0};
    }
    void LockFullScreen(float seconds) override {
        locked = true;
        lockSeconds = seconds;
    }
    void UnlockFullScreen() override { locked = false; }
    eng::Vector3 GetCoinImgPos() override {
        eng::Camera* camera = EffectParts::MainCamera();
        if (!camera) return {};
        eng::Vector3 pos = camera->ViewportToWorldPoint({kCoinViewportX, kCoinViewportY, 0});
        return {pos.x, pos.y, 0};
    }
    void PlayCoinScaleEffect() override { ++coinPulses; }
    eng::Vector3 GetRatingButtonPos() override { return GetCoinImgPos(); }
    void SetRatingButtonSprite(std::shared_ptr<eng::Sprite> sprite) override { ratingSprite = std::move(sprite); }
    void GetQueueDataPlayEffect() override { ++praiseQueueCalls; }

    bool locked = false;
    float lockSeconds = 0;
    int coinPulses = 0;
    int praiseQueueCalls = 0;
    std::shared_ptr<eng::Sprite> ratingSprite;

private:
    eng::Ref<eng::Transform> root_;
};

}  // namespace game
