#include "engine/render/Sprite.h"

#include <cmath>
#include <functional>

#include "engine/assets/AssetCatalog.h"

namespace eng {
namespace {

// A light, saturated colour chosen by the name's hash.
Color TintFor(const std::string& name) {
    float hue = static_cast<float>(std::hash<std::string>{}(name) % 360) / 60.0f;
    float x = 1.0f - std::abs(std::fmod(hue, 2.0f) - 1.0f);
    const float channels[6][3] = {{1, x, 0}, {x, 1, 0}, {0, 1, x}, {0, x, 1}, {x, 0, 1}, {1, 0, x}};
    const float* c = channels[static_cast<int>(hue) % 6];
    auto soften = [](float v) { return 0.45f + 0.45f * v; };
    return {soften(c[0]), soften(c[1]), soften(c[2]), 1};
}

}  // namespace

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture> texture, const std::string& name) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    sprite->rect = {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    sprite->texture = std::move(texture);
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Placeholder(const std::string& name) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    sprite->rect = {0, 0, kPlaceholderPixels, kPlaceholderPixels};
    sprite->tint = TintFor(name);
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Load(const std::string& address) {
    std::string name = AssetCatalog::NameOf(address);
    if (AssetCatalog::Exists(address))
        if (auto texture = Texture::FromFile(AssetCatalog::PathOf(address))) return FromTexture(texture, name);
    return Placeholder(name);
}

}  // namespace eng
