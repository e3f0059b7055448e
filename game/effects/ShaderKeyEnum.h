#pragma once

namespace game {

// The shaders of the image effects, loaded from "Shader/" + key + ".shader".
struct ShaderKeyEnum {
    static constexpr const char* imgSolidColor = "ImgSolidColor";
    static constexpr const char* imgFocusMask = "ImgFocusMask";
};

}  // namespace game
