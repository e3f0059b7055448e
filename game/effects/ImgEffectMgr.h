#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Vector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shader.h"

namespace game {

class ImgEffectPlayer;
class ImgFocusMaskEffect;

// The entry of the image shader effects: one new effect per image and request.
class ImgEffectMgr {
public:
    // complete gets the effect at once, before the shader arrives; a null image warns and calls nothing.
    static void SetSolidColor(eng::Image* img, eng::Color color,
                              std::function<void(std::shared_ptr<ImgEffectPlayer>)> complete);
    static void SetFocusPointInMask(eng::Image* img, std::function<void(std::shared_ptr<ImgFocusMaskEffect>)> complete);
    // The shader of the key, or null, in a later frame.
    static void LoadShader(const std::string& shaderKey, std::function<void(std::shared_ptr<eng::Shader>)> complete);
};

}  // namespace game
