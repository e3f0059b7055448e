#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shader.h"

namespace game {

// An effect that draws a UI image with a material made from a custom shader. The shader is loaded once per
// effect; the pending load keeps the effect, and an answer arriving after the image is gone changes nothing.
class ImgEffectPlayer : public std::enable_shared_from_this<ImgEffectPlayer> {
public:
    using ShaderPtr = std::shared_ptr<eng::Shader>;

    explicit ImgEffectPlayer(eng::Image* img) : img(img) {}
    virtual ~ImgEffectPlayer() = default;

    // The image draws with its default material again.
    virtual void Stop();
    // Nothing while a load is under way or once a shader is loaded.
    void LoadShader(const std::string& shaderKey, std::function<void(ShaderPtr)> complete);

    eng::Ref<eng::Image> img;

protected:
    // A new material from the loaded shader, set on the image; null when the image is gone.
    eng::Material* ApplyNewMaterial();

private:
    bool _isShaderLoading = false;
    ShaderPtr _shader;
};

}  // namespace game
