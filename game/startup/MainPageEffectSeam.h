#pragma once
#include <memory>

#include "game/effects/IEffectMainPage.h"

namespace game {

// The main page as effects meet it: GameUI's root, positions and lock, the top bar's coin icon and rating button,
// and the praise bar's queue. Without a main page the answers are neutral (world positions as they are, nothing
// locked or pulsed).
class MainPageEffectSeam : public IEffectMainPage {
public:
    eng::Transform* Root() override;
    eng::Vector3 WorldToLocalPos(eng::Vector3 world) override;
    eng::Vector2 ScreenSize() override;
    void LockFullScreen(float seconds) override;
    void UnlockFullScreen() override;
    eng::Vector3 GetCoinImgPos() override;
    void PlayCoinScaleEffect() override;
    eng::Vector3 GetRatingButtonPos() override;
    void SetRatingButtonSprite(std::shared_ptr<eng::Sprite> sprite) override;
    void GetQueueDataPlayEffect() override;
};

}  // namespace game
