/*
 * Loads one shader per effect and puts materials made from it on the image; ApplyNewMaterial
 * returns null until that load has succeeded.
 */
#include "game/effects/ImgEffectPlayer.h"

#include "game/effects/ImgEffectMgr.h"

namespace game {

void ImgEffectPlayer::Stop() {
    if (img) img->SetMaterial(nullptr);
}

void ImgEffectPlayer::LoadShader(const std::string& shaderKey, std::function<void(ShaderPtr)> complete) {
    if (_isShaderLoading || _shader) return;
    _isShaderLoading = true;
    // The captured self also keeps a raw this inside complete valid. A null shader only clears the
    // flag, so a later call can try again.
    ImgEffectMgr::LoadShader(shaderKey, [self = shared_from_this(), complete](ShaderPtr shader) {
        self->_isShaderLoading = false;
        if (!shader) return;
        self->_shader = shader;
        if (complete) complete(shader);
    });
}

eng::Material* ImgEffectPlayer::ApplyNewMaterial() {
    eng::Image* image = img.Get();
    if (!image || !_shader) return nullptr;
    image->SetMaterial(std::make_shared<eng::Material>(_shader));
    return &image->material();
}

}  // namespace game
