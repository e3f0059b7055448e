#pragma once
#include "engine/core/Vector.h"
#include "game/effects/ImgEffectPlayer.h"

namespace game {

// Paints an image's shape in one flat colour (a locked item's silhouette).
class ImgSolidColorEffect : public ImgEffectPlayer {
public:
    using ImgEffectPlayer::ImgEffectPlayer;

    // Takes effect once the shader has arrived; a second call on the same effect changes nothing.
    void SetColor(eng::Color color);
};

}  // namespace game
