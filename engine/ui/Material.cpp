/*
 * Copies the shader's name and default properties at construction, so later sets change this
 * material alone. Lookups of an unknown name give the caller's fallback, and a null shader leaves
 * everything empty.
 */
#include "engine/ui/Material.h"

namespace eng {

Material::Material(std::shared_ptr<Shader> shader) : shader_(std::move(shader)) {
    if (!shader_) return;
    shaderName_ = shader_->name;
    floats_ = shader_->floats;
    colors_ = shader_->colors;
}

float Material::GetFloat(const std::string& name, float fallback) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? fallback : it->second;
}

Color Material::GetColor(const std::string& name, Color fallback) const {
    auto it = colors_.find(name);
    return it == colors_.end() ? fallback : it->second;
}

}  // namespace eng
