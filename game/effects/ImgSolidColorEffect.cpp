/*
 * Requests the flat-colour shader and sets the colour on a new material once it arrives, if the
 * image still exists.
 */
#include "game/effects/ImgSolidColorEffect.h"

#include "game/effects/ShaderKeyEnum.h"

namespace game {

void ImgSolidColorEffect::SetColor(eng::Color color) {
    LoadShader(ShaderKeyEnum::imgSolidColor, [this, color](const ShaderPtr&) {
        if (eng::Material* material = ApplyNewMaterial()) material->SetColor("_MainColor", color);
    });
}

}  // namespace game
