#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/core/Vector.h"

namespace eng {

// A drawing effect by name ("ImgSolidColor", "ImgFocusMask") with the defaults of its named properties. The file
// "Shader/<name>.shader" is JSON: {"floats": {"_Transparency": 0.7}, "colors": {"_MaskColor": {"r":0,...}}}; an
// empty file gives a shader without defaults.
class Shader : public Asset {
public:
    std::map<std::string, float> floats;
    std::map<std::string, Color> colors;

    // The loader for ".shader" files.
    static std::shared_ptr<Asset> Load(const std::string& address);

    template <class V>
    void Reflect(V& v) {
        v("floats", floats);
        v("colors", colors);
    }
};

}  // namespace eng
