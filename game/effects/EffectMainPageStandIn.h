#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "game/effects/IEffectMainPage.h"

namespace game {

// The main page as effects see it until the main page itself answers: the scene's main-page canvas (handed over by
// the effect service), positions through that canvas, the coin icon and rating button at the top bar's place; locks,
// pulses and sprites are counted so that they can be checked.
class EffectMainPageStandIn : public IEffectMainPage {
public:
    void SetRoot(eng::Transform* root) { root_ = root; }

    eng::Transform* Root() override { return root_.Get(); }
    eng::Vector3 WorldToLocalPos(eng::Vector3 world) override;
    eng::Vector2 ScreenSize() override;
    void LockFullScreen(float seconds) override;
    void UnlockFullScreen() override { locked = false; }
    eng::Vector3 GetCoinImgPos() override;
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
