#pragma once
#include "game/effects/ImgEffectPlayer.h"

namespace game {

// Turns a full-screen image into a dark veil whose transparency callers tween.
class ImgFocusMaskEffect : public ImgEffectPlayer {
public:
    using ImgEffectPlayer::ImgEffectPlayer;

    // Takes effect once the shader has arrived; a second call on the same effect changes nothing.
    void ShowMaskImg(float alpha);
    // On whatever material the image has now.
    void ChangeMaskImgAlpha(float alpha);
};

}  // namespace game
