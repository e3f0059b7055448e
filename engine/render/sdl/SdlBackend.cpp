#include "engine/render/sdl/SdlBackend.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"

namespace eng {
namespace {

constexpr size_t kMaxCachedTexts = 512;

Uint8 ToByte(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

SDL_Color ToSdl(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

}  // namespace

SdlBackend::SdlBackend(int width, int height) : width_(width), height_(height), drawArea_{0, 0, width, height} {}

std::unique_ptr<SdlBackend> SdlBackend::CreateWindowed(const std::string& title, int width, int height, float scale) {
    std::unique_ptr<SdlBackend> backend(new SdlBackend(width, height));
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("No display for a window: ") + SDL_GetError());
        return nullptr;
    }
    backend->videoStarted_ = true;
    // Without a display SDL falls back to drivers that show nothing; a window there would run unseen.
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if ((driver == "dummy" || driver == "offscreen") && !SDL_getenv("SDL_VIDEODRIVER")) {
        Log::Error("No display for a window (video driver " + driver + ")");
        return nullptr;
    }
    backend->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        static_cast<int>(width * scale), static_cast<int>(height * scale),
                                        SDL_WINDOW_RESIZABLE);
    if (backend->window_)
        backend->renderer_ = SDL_CreateRenderer(backend->window_, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!backend->renderer_) {
        Log::Error(std::string("Cannot open a window: ") + SDL_GetError());
        return nullptr;
    }
    // Input and drawing both work in virtual screen pixels whatever the window size.
    SDL_RenderSetLogicalSize(backend->renderer_, width, height);
    return backend->OpenFonts() ? std::move(backend) : nullptr;
}

std::unique_ptr<SdlBackend> SdlBackend::CreateOffscreen(int width, int height) {
    std::unique_ptr<SdlBackend> backend(new SdlBackend(width, height));
    backend->target_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (backend->target_) backend->renderer_ = SDL_CreateSoftwareRenderer(backend->target_);
    if (!backend->renderer_) {
        Log::Error(std::string("Cannot create the offscreen renderer: ") + SDL_GetError());
        return nullptr;
    }
    backend->raster_ = std::make_unique<SoftwareRaster>(backend->target_);
    return backend->OpenFonts() ? std::move(backend) : nullptr;
}

bool SdlBackend::OpenFonts() {
    if (TTF_Init() != 0) {
        Log::Error(std::string("SDL_ttf failed: ") + TTF_GetError());
        return false;
    }
    ttfStarted_ = true;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    return true;
}

SdlBackend::~SdlBackend() {
    ClearTextCache();
    for (auto& [id, image] : textures_) SDL_DestroyTexture(image.texture);
    for (auto& [size, font] : fonts_)
        if (font) TTF_CloseFont(font);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (target_) SDL_FreeSurface(target_);
    if (window_) SDL_DestroyWindow(window_);
    if (ttfStarted_) TTF_Quit();
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlBackend::BeginFrame(Color clear) {
    SDL_Color c = ToSdl(clear);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    clearPending_ = true;
    if (!raster_) ClearNow();
}

void SdlBackend::ClearNow() {
    if (!clearPending_) return;
    clearPending_ = false;
    SDL_RenderClear(renderer_);
}

void SdlBackend::EndFrame() {
    ClearNow();
    SDL_RenderPresent(renderer_);
}

bool SdlBackend::HidesFrame(const Texture& texture, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                            int indexCount) {
    const std::optional<SDL_Rect> texels =
        raster_->CoveringTexels(*texture.Surface(), vertices, vertexCount, indices, indexCount);
    if (!texels) return false;
    OpaqueCheck& last = lastOpaqueCheck_;
    if (last.texture != texture.Id() || !SDL_RectEquals(&last.texels, &*texels))
        last = {texture.Id(), *texels, SoftwareRaster::Opaque(*texture.Surface(), *texels)};
    return last.opaque;
}

SDL_Texture* SdlBackend::Upload(const Texture& texture) {
    auto it = textures_.find(texture.Id());
    if (it != textures_.end()) return it->second.texture;
    // Images rebuilt at run time (a scratched cover) arrive as new textures; the ones they replaced go here.
    ReleaseGoneTextures();
    SDL_Texture* uploaded = SDL_CreateTextureFromSurface(renderer_, texture.Surface());
    if (uploaded) SDL_SetTextureBlendMode(uploaded, SDL_BLENDMODE_BLEND);
    textures_[texture.Id()] = {texture.weak_from_this(), uploaded};
    return uploaded;
}

void SdlBackend::ReleaseGoneTextures() {
    std::erase_if(textures_, [](const auto& entry) {
        if (!entry.second.source.expired()) return false;
        if (entry.second.texture) SDL_DestroyTexture(entry.second.texture);
        return true;
    });
}

bool SdlBackend::Visible(const SDL_Vertex* vertices, int vertexCount) const {
    if (vertexCount <= 0) return false;
    float left = vertices[0].position.x, right = left, top = vertices[0].position.y, bottom = top;
    for (int i = 1; i < vertexCount; ++i) {
        left = std::min(left, vertices[i].position.x);
        right = std::max(right, vertices[i].position.x);
        top = std::min(top, vertices[i].position.y);
        bottom = std::max(bottom, vertices[i].position.y);
    }
    return right >= static_cast<float>(drawArea_.x) && left <= static_cast<float>(drawArea_.x + drawArea_.w) &&
           bottom >= static_cast<float>(drawArea_.y) && top <= static_cast<float>(drawArea_.y + drawArea_.h);
}

bool SdlBackend::Rasterise(const Texture* texture, const SDL_Surface* image, const SDL_Vertex* vertices,
                           int vertexCount, const int* indices, int indexCount) {
    if (!raster_) return false;
    if (clearPending_ && texture && HidesFrame(*texture, vertices, vertexCount, indices, indexCount))
        clearPending_ = false;
    ClearNow();
    // What the renderer still holds goes into the surface first, so the order of drawing stays.
    SDL_RenderFlush(renderer_);
    return image ? raster_->DrawRectangles(*image, vertices, vertexCount, indices, indexCount)
                 : raster_->DrawTriangles(vertices, vertexCount, indices, indexCount);
}

void SdlBackend::DrawGeometry(const Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                              int indexCount) {
    converted_.resize(static_cast<size_t>(std::max(0, vertexCount)));
    for (int i = 0; i < vertexCount; ++i) {
        const Vertex& v = vertices[i];
        converted_[i] = {{v.position.x, static_cast<float>(height_) - v.position.y}, ToSdl(v.color), {v.uv.x, v.uv.y}};
    }
    if (!Visible(converted_.data(), vertexCount)) return;
    const bool drawn = texture ? texture->Surface() && Rasterise(texture, texture->Surface(), converted_.data(),
                                                                 vertexCount, indices, indexCount)
                               : Rasterise(nullptr, nullptr, converted_.data(), vertexCount, indices, indexCount);
    if (drawn) return;
    ClearNow();
    SDL_Texture* sdlTexture = texture ? Upload(*texture) : nullptr;
    SDL_RenderGeometry(renderer_, sdlTexture, converted_.data(), vertexCount, indices, indexCount);
}

TTF_Font* SdlBackend::FontOfSize(int pixelSize) {
    auto it = fonts_.find(pixelSize);
    if (it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(kFontPath, pixelSize);
    if (!font) Log::Error(std::string("Cannot open font ") + kFontPath + ": " + TTF_GetError());
    fonts_[pixelSize] = font;
    return font;
}

void SdlBackend::ClearTextCache() {
    for (auto& [key, image] : texts_) {
        SDL_DestroyTexture(image.texture);
        if (image.surface) SDL_FreeSurface(image.surface);
    }
    texts_.clear();
}

const SdlBackend::TextImage* SdlBackend::TextImageOf(const std::string& utf8, int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, 512);
    auto key = std::make_pair(utf8, pixelSize);
    if (auto it = texts_.find(key); it != texts_.end()) return &it->second;
    TTF_Font* font = FontOfSize(pixelSize);
    if (!font || utf8.empty()) return nullptr;
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, utf8.c_str(), SDL_Color{255, 255, 255, 255}, 0);
    if (!surface) return nullptr;
    TextImage image{SDL_CreateTextureFromSurface(renderer_, surface), nullptr, surface->w, surface->h};
    if (raster_ && image.texture) image.surface = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (!image.texture) return nullptr;
    if (texts_.size() >= kMaxCachedTexts) ClearTextCache();
    return &(texts_[key] = image);
}

void SdlBackend::DrawText(const std::string& utf8, int pixelSize, const Vertex (&quad)[4]) {
    const TextImage* image = TextImageOf(utf8, pixelSize);
    if (!image) return;
    SDL_Vertex corners[4];
    const SDL_FPoint uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    for (int i = 0; i < 4; ++i)
        corners[i] = {{quad[i].position.x, static_cast<float>(height_) - quad[i].position.y}, ToSdl(quad[i].color),
                      uvs[i]};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    if (!Visible(corners, 4)) return;
    if (image->surface && Rasterise(nullptr, image->surface, corners, 4, indices, 6)) return;
    ClearNow();
    SDL_RenderGeometry(renderer_, image->texture, corners, 4, indices, 6);
}

Vector2 SdlBackend::MeasureText(const std::string& utf8, int pixelSize) {
    if (const TextImage* image = TextImageOf(utf8, pixelSize))
        return {static_cast<float>(image->width), static_cast<float>(image->height)};
    return ApproximateTextSize(utf8, pixelSize);
}

void SdlBackend::SetClipRect(const std::optional<PixelRect>& rect) {
    if (!rect) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        drawArea_ = {0, 0, width_, height_};
        if (raster_) raster_->SetClip(nullptr);
        return;
    }
    SDL_Rect clip{static_cast<int>(rect->x), static_cast<int>(static_cast<float>(height_) - rect->y - rect->height),
                  static_cast<int>(rect->width), static_cast<int>(rect->height)};
    SDL_RenderSetClipRect(renderer_, &clip);
    drawArea_ = clip;
    if (raster_) raster_->SetClip(&clip);
}

bool SdlBackend::SaveScreenshot(const std::string& path) {
    ClearNow();
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
    bool ok = shot && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0 &&
              IMG_SavePNG(shot, path.c_str()) == 0;
    if (!ok) Log::Error("Cannot write screenshot " + path + ": " + SDL_GetError());
    if (shot) SDL_FreeSurface(shot);
    return ok;
}

}  // namespace eng
