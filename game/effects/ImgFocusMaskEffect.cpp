/*
 * Requests the mask shader and, on its answer, gives the image a new material carrying the screen
 * size, opaque black and the requested transparency.
 */
#include "game/effects/ImgFocusMaskEffect.h"

#include "game/effects/EffectSeams.h"
#include "game/effects/ShaderKeyEnum.h"

namespace game {

void ImgFocusMaskEffect::ShowMaskImg(float alpha) {
    LoadShader(ShaderKeyEnum::imgFocusMask, [this, alpha](const ShaderPtr&) {
        eng::Material* material = ApplyNewMaterial();
        if (!material) return;
        eng::Vector2 size = EffectSeams::MainPage().ScreenSize();
        material->SetFloat("_ScreenWidth", size.x);
        material->SetFloat("_ScreenHeight", size.y);
        material->SetColor("_MaskColor", {0, 0, 0, 1});
        material->SetFloat("_Transparency", alpha);
    });
}

void ImgFocusMaskEffect::ChangeMaskImgAlpha(float alpha) {
    // A value set before the shader arrives lands on the old material and is lost when
    // ShowMaskImg's answer replaces it.
    if (img) img->material().SetFloat("_Transparency", alpha);
}

}  // namespace game
