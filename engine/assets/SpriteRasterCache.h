#pragma once
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>

namespace eng {

class Texture;

// Rasterised vector images, one per (address, width, height): an image is drawn once at each size it is shown
// at and kept for the run, like every loaded asset.
class SpriteRasterCache {
public:
    using Producer = std::function<std::shared_ptr<Texture>()>;

    // The cached texture, or the producer's result stored under the key (a failure is stored too, so a broken
    // file is tried once).
    static std::shared_ptr<Texture> Get(const std::string& address, int width, int height, const Producer& produce);

    // Images drawn so far (cache misses) and the bytes their pixels hold.
    static int Rasterizations();
    static size_t Bytes();
};

}  // namespace eng
