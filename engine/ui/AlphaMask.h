#pragma once
#include <memory>

#include "engine/render/Texture.h"

namespace eng {

// A white copy of a texture that keeps only its alpha, so tinting it draws the texture's silhouette in one flat
// colour (SDL cannot run a shader that would do this). Made once per texture and kept while it is used.
class AlphaMask {
public:
    static std::shared_ptr<Texture> Of(const Texture& texture);
};

}  // namespace eng
