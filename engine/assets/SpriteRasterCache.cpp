/*
 * Get looks its key up in one process-wide state and runs the producer only on a miss, then counts
 * the run and stores the result. The map and both counters share one struct, so a reset clears
 * them together.
 */
#include "engine/assets/SpriteRasterCache.h"

#include "engine/core/Registry.h"
#include "engine/render/Texture.h"

namespace eng {
namespace {

struct CacheState {
    std::map<std::tuple<std::string, int, int>, std::shared_ptr<Texture>> textures;
    int rasterizations = 0;
    size_t bytes = 0;
};

CacheState& State() {
    static CacheState state;
    static bool registered = false;
    if (!registered) {
        registered = true;
        // The static flag hands this reset over once, on the first use of the state.
        Registry::Add([] { State() = CacheState{}; });
    }
    return state;
}

}  // namespace

std::shared_ptr<Texture> SpriteRasterCache::Get(const std::string& address, int width, int height,
                                                const Producer& produce) {
    auto& state = State();
    auto key = std::make_tuple(address, width, height);
    if (auto it = state.textures.find(key); it != state.textures.end()) return it->second;
    auto texture = produce();
    ++state.rasterizations;
    // Four bytes a pixel: a 64 × 32 texture adds 8192. A null result adds none, though its run was
    // counted.
    if (texture) state.bytes += static_cast<size_t>(texture->Width()) * static_cast<size_t>(texture->Height()) * 4;
    state.textures.emplace(std::move(key), texture);
    return texture;
}

int SpriteRasterCache::Rasterizations() { return State().rasterizations; }

size_t SpriteRasterCache::Bytes() { return State().bytes; }

}  // namespace eng
