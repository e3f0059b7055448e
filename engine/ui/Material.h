#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/core/Vector.h"
#include "engine/ui/Shader.h"

namespace eng {

// What an image draws with, standing in for a shader program: the shader's name and named float and colour
// properties (starting from the shader's defaults). Without a shader it is the default material: properties can
// still be set on it and read back, and it draws the plain image.
class Material {
public:
    Material() = default;
    explicit Material(std::shared_ptr<Shader> shader);

    const std::string& shaderName() const { return shaderName_; }
    const std::shared_ptr<Shader>& shader() const { return shader_; }

    void SetFloat(const std::string& name, float value) { floats_[name] = value; }
    void SetColor(const std::string& name, Color value) { colors_[name] = value; }
    float GetFloat(const std::string& name, float fallback = 0) const;
    Color GetColor(const std::string& name, Color fallback = Color::white()) const;
    bool HasProperty(const std::string& name) const { return floats_.count(name) || colors_.count(name); }

private:
    std::shared_ptr<Shader> shader_;
    std::string shaderName_;
    std::map<std::string, float> floats_;
    std::map<std::string, Color> colors_;
};

}  // namespace eng
