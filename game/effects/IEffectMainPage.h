#pragma once
#include <memory>

#include "engine/core/Transform.h"
#include "engine/core/Vector.h"
#include "engine/render/Sprite.h"

namespace game {

// What effects need of the main page: its root and canvas positions, the full-screen lock, the top bar's coin
// counter and rating button, and the praise bar's queue. The main page implements it; the start-up wires it.
class IEffectMainPage {
public:
    virtual ~IEffectMainPage() = default;
    // The main page's root (null while it does not exist).
    virtual eng::Transform* Root() = 0;
    // The point of the main-page canvas under a world position.
    virtual eng::Vector3 WorldToLocalPos(eng::Vector3 world) = 0;
    // The reference size of the interface.
    virtual eng::Vector2 ScreenSize() = 0;
    virtual void LockFullScreen(float seconds) = 0;
    virtual void UnlockFullScreen() = 0;
    // World position of the top bar's coin icon.
    virtual eng::Vector3 GetCoinImgPos() = 0;
    virtual void PlayCoinScaleEffect() = 0;
    // World position of the top bar's rating button.
    virtual eng::Vector3 GetRatingButtonPos() = 0;
    virtual void SetRatingButtonSprite(std::shared_ptr<eng::Sprite> sprite) = 0;
    // The praise bar plays its next queued praise effect.
    virtual void GetQueueDataPlayEffect() = 0;
};

}  // namespace game
