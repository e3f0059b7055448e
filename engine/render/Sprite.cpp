/*
 * Turns an asset address into a sprite: the address is resolved to a PNG or SVG, the image becomes
 * a texture, and the sidecar of the serving file sets pivot, pixels per unit and borders. When no
 * file serves the address or no texture comes of it, a placeholder tinted from the name takes its
 * place. The scale an SVG was rasterised at is carried into the sidecar step, which keeps its
 * world size independent of its resolution.
 */
#include "engine/render/Sprite.h"

#include <cmath>
#include <functional>

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/SpriteRasterCache.h"
#include "engine/assets/SpriteSidecar.h"
#include "engine/assets/SvgImage.h"
#include "engine/render/Screen.h"

namespace eng {
namespace {

// A light, saturated colour chosen by the name's hash.
Color TintFor(const std::string& name) {
    // The hue runs from 0 up to 6, one row of channels per whole step. A hash remainder of 90
    // gives hue 1.5 and x = 0.5, so row 1 yields (0.5, 1, 0), softened to (0.675, 0.9, 0.45).
    float hue = static_cast<float>(std::hash<std::string>{}(name) % 360) / 60.0f;
    float x = 1.0f - std::abs(std::fmod(hue, 2.0f) - 1.0f);
    const float channels[6][3] = {{1, x, 0}, {x, 1, 0}, {0, 1, x}, {0, x, 1}, {x, 0, 1}, {1, 0, x}};
    const float* c = channels[static_cast<int>(hue) % 6];
    auto soften = [](float v) { return 0.45f + 0.45f * v; };
    return {soften(c[0]), soften(c[1]), soften(c[2]), 1};
}

bool IsVector(const std::string& address) { return AssetCatalog::ExtensionOf(address) == ".svg"; }

// The vector image at `served`, drawn at the requested size or, for 0 × 0, at its declared size times the raster
// scale. `declared` receives the document's own size.
std::shared_ptr<Texture> RasterizeVector(const std::string& served, int width, int height, Vector2& declared) {
    auto document = AssetCatalog::ReadText(served);
    if (!document) return nullptr;
    auto size = SvgImage::IntrinsicSize(*document);
    if (!size) return nullptr;
    declared = *size;
    // One missing dimension is enough to replace both. The minimum of 1 keeps a tiny image from
    // rounding to no pixels.
    if (width <= 0 || height <= 0) {
        const float scale = Sprite::RasterScale();
        width = std::max(1, static_cast<int>(std::lround(size->x * scale)));
        height = std::max(1, static_cast<int>(std::lround(size->y * scale)));
    }
    // The lambda borrows the document and the size by reference, so it must run before this
    // function returns.
    return SpriteRasterCache::Get(served, width, height,
                                  [&] { return SvgImage::Rasterize(*document, width, height, served); });
}

void ApplySidecar(Sprite& sprite, const SpriteSidecar& sidecar, float pixelScale) {
    if (sidecar.pivot) sprite.pivot = *sidecar.pivot;
    // Pixels per unit grow with the raster: an image declared 200 wide and drawn 400 wide has
    // scale 2, so 400 / 200 is still 2 units. Borders are in pixels and scale alike; the pivot is
    // a fraction and does not.
    sprite.pixelsPerUnit = sidecar.pixelsPerUnit.value_or(Sprite::kDefaultPixelsPerUnit) * pixelScale;
    if (sidecar.border) {
        const auto& b = *sidecar.border;
        sprite.border = {b.left * pixelScale, b.bottom * pixelScale, b.right * pixelScale, b.top * pixelScale};
    }
}

}  // namespace

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture> texture, const std::string& name) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    // The rect is read before the texture is moved away below; the texture must not be null.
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

float Sprite::RasterScale() { return static_cast<float>(Screen::Width()) / kReferenceScreenWidth; }

std::string Sprite::ServingAddress(const std::string& address) {
    if (AssetCatalog::Exists(address)) return address;
    if (AssetCatalog::ExtensionOf(address) != ".png") return {};
    std::string vector = address.substr(0, address.size() - 4) + ".svg";
    return AssetCatalog::Exists(vector) ? vector : std::string{};
}

std::shared_ptr<Sprite> Sprite::Load(const std::string& address) { return LoadSized(address, 0, 0); }

std::shared_ptr<Sprite> Sprite::LoadSized(const std::string& address, int width, int height) {
    std::string name = AssetCatalog::NameOf(address);
    const std::string served = ServingAddress(address);
    if (served.empty()) return Placeholder(name);
    std::shared_ptr<Texture> texture;
    float pixelScale = 1;
    if (IsVector(served)) {
        Vector2 declared;
        texture = RasterizeVector(served, width, height, declared);
        // Measured on the finished texture, so the rounding to whole pixels is included.
        if (texture) pixelScale = static_cast<float>(texture->Width()) / declared.x;
    } else {
        texture = Texture::FromFile(AssetCatalog::PathOf(served));
    }
    if (!texture) return Placeholder(name);
    auto sprite = FromTexture(texture, name);
    // The sidecar is looked up by the serving file, which may be the SVG behind a ".png" address.
    ApplySidecar(*sprite, SpriteSidecar::For(served), pixelScale);
    return sprite;
}

}  // namespace eng
