/*
 * Gives each request its own effect object for an image and hands it to the caller through a
 * callback. The effects come back to LoadShader for their shader, which passes the key on to the
 * asset manager, so the caller usually holds the effect before the image looks any different.
 */
#include "game/effects/ImgEffectMgr.h"

#include "game/core/assets/GameAssetsMgr.h"
#include "game/core/util/LogUtil.h"
#include "game/effects/ImgFocusMaskEffect.h"
#include "game/effects/ImgSolidColorEffect.h"

namespace game {

void ImgEffectMgr::SetSolidColor(eng::Image* img, eng::Color color,
                                 std::function<void(std::shared_ptr<ImgEffectPlayer>)> complete) {
    if (!img) {
        LogUtil::LogWarn("SetSolidColor: no image");
        return;
    }
    // The effect has to be owned by a shared_ptr before SetColor runs, because its load calls
    // shared_from_this.
    auto effect = std::make_shared<ImgSolidColorEffect>(img);
    effect->SetColor(color);
    if (complete) complete(effect);
}

void ImgEffectMgr::SetFocusPointInMask(eng::Image* img,
                                       std::function<void(std::shared_ptr<ImgFocusMaskEffect>)> complete) {
    if (!img) {
        LogUtil::LogWarn("SetFocusPointInMask: no image");
        return;
    }
    // Nothing is loaded yet; the shader request starts when the caller calls ShowMaskImg.
    auto effect = std::make_shared<ImgFocusMaskEffect>(img);
    if (complete) complete(effect);
}

void ImgEffectMgr::LoadShader(const std::string& shaderKey,
                              std::function<void(std::shared_ptr<eng::Shader>)> complete) {
    GameAssetsMgr* assets = GameAssetsMgr::Instance();
    if (!assets) {
        LogUtil::LogErr("No GameAssetsMgr: shader " + shaderKey + " not loaded");
        return;
    }
    assets->GetShaderByName(shaderKey, std::move(complete));
}

}  // namespace game
