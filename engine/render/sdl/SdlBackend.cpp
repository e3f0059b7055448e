/*
 * Draws geometry and text through SDL, at once in a window or, offscreen, from a list of commands
 * that Flush replays. Each draw call appends its vertices to vertices_, flipped so that y runs
 * downwards, and VisibleBounds rejects what misses the drawing area. In a window they go to the
 * renderer and are dropped again; offscreen Record keeps them, chooses raster or renderer, and
 * notes the opaque areas that let Flush skip pixels replaced later. Uploads and text images are
 * made when first needed and looked up after that.
 */
#include "engine/render/sdl/SdlBackend.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SmallBlockPool.h"

namespace eng {
namespace {

// The size the font opens at; texts set their own.
constexpr int kOpeningFontSize = 28;
// Pictures the renderer holds before its list of them needs more buckets.
constexpr size_t kUploadRoom = 4096;
// Pictures replacing fewer pixels than this are not worth looking for under.
constexpr int kSmallestOccluder = 4096;

// Limits, then rounds to the nearest: 0.5 gives 127.5 + 0.5 = 128, and 1 gives 255.5, cut to 255.
Uint8 ToByte(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

SDL_Color ToSdl(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

}  // namespace

SdlBackend::SdlBackend(int width, int height)
    : width_(width), height_(height), drawArea_{0, 0, width, height}, textures_(SmallBlockPool::Resource()) {
    textures_.reserve(kUploadRoom);
}

std::unique_ptr<SdlBackend> SdlBackend::CreateWindowed(const std::string& title, int width, int height, float scale) {
    // Owned from the start: on an early return the destructor undoes exactly what was done, since
    // it tests each handle and flag.
    std::unique_ptr<SdlBackend> backend(new SdlBackend(width, height));
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("No display for a window: ") + SDL_GetError());
        return nullptr;
    }
    backend->videoStarted_ = true;
    // Without a display SDL falls back to drivers that show nothing; a window there would run unseen.
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    // A driver asked for through SDL_VIDEODRIVER is accepted, even one that shows nothing.
    if ((driver == "dummy" || driver == "offscreen") && !SDL_getenv("SDL_VIDEODRIVER")) {
        Log::Error("No display for a window (video driver " + driver + ")");
        return nullptr;
    }
    backend->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        static_cast<int>(width * scale), static_cast<int>(height * scale),
                                        SDL_WINDOW_RESIZABLE);
    if (backend->window_)
        backend->renderer_ = SDL_CreateRenderer(backend->window_, -1, SDL_RENDERER_PRESENTVSYNC);
    // Covers a failed window too, since no renderer is tried without one.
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
    // The presence of raster_ is what marks the backend as offscreen: draw calls then keep
    // commands, and Flush has work to do.
    backend->raster_ = std::make_unique<SoftwareRaster>(backend->target_);
    return backend->OpenFonts() ? std::move(backend) : nullptr;
}

bool SdlBackend::OpenFonts() {
    if (TTF_Init() != 0) {
        Log::Error(std::string("SDL_ttf failed: ") + TTF_GetError());
        return false;
    }
    ttfStarted_ = true;
    // A missing font is not fatal: set() without an index marks every size as failed, pictures
    // still draw, DrawText draws nothing and MeasureText approximates.
    if (!FontOfSize(kOpeningFontSize)) fontFailed_.set();  // logged once: no other size is tried
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    return true;
}

// The order matters: textures belong to the renderer and go before it, the renderer goes before
// the surface or window it draws to, and fonts close before TTF_Quit.
SdlBackend::~SdlBackend() {
    texts_.Clear();
    for (auto& [id, image] : textures_) SDL_DestroyTexture(image.texture);
    for (TTF_Font* font : fonts_)
        if (font) TTF_CloseFont(font);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (target_) SDL_FreeSurface(target_);
    if (window_) SDL_DestroyWindow(window_);
    if (ttfStarted_) TTF_Quit();
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlBackend::BeginFrame(Color clear) {
    // Drawings still kept belong before the new clear; flushed after clearPending_ is set, they
    // would land on top of it.
    Flush();
    SDL_Color c = ToSdl(clear);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    if (raster_) {
        // Left to Flush, which knows by then whether a picture hides the whole target. It sets no
        // colour itself, so the draw colour set above must stay.
        clearPending_ = true;
        inFrame_ = true;
        return;
    }
    SDL_RenderClear(renderer_);
}

void SdlBackend::EndFrame() {
    inFrame_ = false;
    Flush();
    SDL_RenderPresent(renderer_);
}

// Returns the renderer's copy of a texture, making it on the first call for its id. A failed
// upload is stored as null and found as null afterwards, so it is not tried again.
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
    // The test also destroys the upload it is about to erase; each entry is visited once, so no
    // upload is destroyed twice.
    std::erase_if(textures_, [](const auto& entry) {
        if (!entry.second.source.expired()) return false;
        if (entry.second.texture) SDL_DestroyTexture(entry.second.texture);
        return true;
    });
}

// Reads the end of vertices_, so the caller must have appended its vertices, already flipped, just
// before.
std::optional<SDL_Rect> SdlBackend::VisibleBounds(int count) const {
    if (count <= 0) return std::nullopt;
    const SDL_Vertex* v = vertices_.data() + (vertices_.size() - static_cast<size_t>(count));
    float left = v[0].position.x, right = left, top = v[0].position.y, bottom = top;
    for (int i = 1; i < count; ++i) {
        left = std::min(left, v[i].position.x);
        right = std::max(right, v[i].position.x);
        top = std::min(top, v[i].position.y);
        bottom = std::max(bottom, v[i].position.y);
    }
    // The tests are inclusive: a shape that only touches the edge of the area still counts as
    // visible.
    const bool visible =
        right >= static_cast<float>(drawArea_.x) && left <= static_cast<float>(drawArea_.x + drawArea_.w) &&
        bottom >= static_cast<float>(drawArea_.y) && top <= static_cast<float>(drawArea_.y + drawArea_.h);
    if (!visible) return std::nullopt;
    // One pixel more on each side; a corner that is not a number leaves that side at the target's edge.
    const auto w = static_cast<float>(width_), h = static_cast<float>(height_);
    // Limiting to the target before the cast keeps far-off coordinates from overflowing an int. On
    // a target 640 wide, x from 10.2 to 20.5 gives 9 to 22, a width of 13.
    auto limited = [](float value, float high, float broken) {
        return std::isnan(value) ? broken : std::clamp(value, 0.0f, high);
    };
    const int x0 = static_cast<int>(std::floor(limited(left, w, 0))) - 1;
    const int y0 = static_cast<int>(std::floor(limited(top, h, 0))) - 1;
    const int x1 = static_cast<int>(std::ceil(limited(right, w, w))) + 1;
    const int y1 = static_cast<int>(std::ceil(limited(bottom, h, h))) + 1;
    return SDL_Rect{x0, y0, x1 - x0, y1 - y0};
}

// Chooses the drawer once, while the caller's data is at hand. The kind stays Renderer unless the
// raster accepts the shape below.
void SdlBackend::Record(const Texture* texture, const SDL_Surface* image, SDL_Texture* text, int vertexCount,
                        const int* indices, int indexCount, const SDL_Rect& bounds) {
    Command command;
    // The vertices are already in the list, so the start is counted back from its end: 20 in the
    // list, 4 of them new, gives 16.
    command.firstVertex = static_cast<int>(vertices_.size()) - vertexCount;
    command.vertexCount = vertexCount;
    command.firstIndex = static_cast<int>(indices_.size());
    command.indexed = indices != nullptr;
    command.indexCount = indices ? indexCount : vertexCount;
    // Copied unchanged, because they count from the drawing's own first vertex and Replay passes a
    // pointer to that vertex.
    if (indices) indices_.insert(indices_.end(), indices, indices + indexCount);
    // Besides the upload this protects image and opaqueRows, plain pointers that for a picture
    // lead into this texture.
    command.texture = texture ? texture->shared_from_this() : nullptr;
    command.text = text;
    command.clip = clip_;
    command.bounds = bounds;
    const SDL_Vertex* v = vertices_.data() + command.firstVertex;
    const int* i = indices_.data() + command.firstIndex;
    if (image && raster_->TakesRectangles(*image, v, vertexCount, indices ? i : nullptr, command.indexCount)) {
        command.kind = Command::Kind::Rectangles;
        command.image = image;
        // A text can be drawn by the raster too, but it has no opaque rows and so hides nothing.
        if (texture) {
            command.opaqueRows = &texture->Opaque();
            found_.clear();
            raster_->ReplacedAreas(*image, *command.opaqueRows, v, vertexCount, kSmallestOccluder, found_);
            // Numbered with the index this command gets from the push_back below; Later compares
            // it with the index that Flush hands to Replay.
            for (const SDL_Rect& rect : found_) occluders_.Add(static_cast<int>(commands_.size()), rect);
        }
    } else if (!image && !texture && !text) {
        // Rotated pictures, and texts without an RGBA32 copy, do not come here and keep the kind
        // Renderer.
        command.kind = Command::Kind::Triangles;
    }
    commands_.push_back(std::move(command));
    // Only a frame waits for its end; drawing outside one is done at once.
    if (!inFrame_) Flush();
}

// Uses raster_ unchecked, so it may be called offscreen only; Flush has returned before this in a
// window.
void SdlBackend::ApplyClip(const std::optional<SDL_Rect>& clip) {
    SDL_RenderSetClipRect(renderer_, clip ? &*clip : nullptr);
    raster_->SetClip(clip ? &*clip : nullptr);
}

void SdlBackend::Flush() {
    if (!raster_) return;
    // Only pictures kept so far count, so a flush in mid-frame clears unless one of them already
    // covers the target.
    if (clearPending_ && !occluders_.CoverAll(width_, height_)) SDL_RenderClear(renderer_);
    // One clear per frame: after a flush in mid-frame, the next one must not wipe what was drawn.
    clearPending_ = false;
    for (size_t i = 0; i < commands_.size(); ++i) {
        // Sets the clip only where it changes: for none, A, A, B it is set at the first, second
        // and fourth command.
        if (i == 0 || commands_[i].clip.has_value() != commands_[i - 1].clip.has_value() ||
            (commands_[i].clip && !SDL_RectEquals(&*commands_[i].clip, &*commands_[i - 1].clip)))
            ApplyClip(commands_[i].clip);
        Replay(static_cast<int>(i), commands_[i]);
    }
    // The replay leaves the last command's clip in force; the current one must return, since
    // Record finds replaced areas within the raster's clip.
    if (!commands_.empty()) ApplyClip(clip_);
    // Emptied together: commands hold offsets into vertices_ and indices_, and occluders hold
    // command numbers.
    commands_.clear();
    vertices_.clear();
    indices_.clear();
    occluders_.Clear();
    texts_.Drawn();
}

void SdlBackend::Replay(int order, const Command& command) {
    const SDL_Vertex* vertices = vertices_.data() + command.firstVertex;
    const int* indices = command.indexed ? indices_.data() + command.firstIndex : nullptr;
    if (command.kind != Command::Kind::Renderer) {
        // What the renderer still holds goes into the surface first, so the order of drawing stays.
        SDL_RenderFlush(renderer_);
    }
    if (command.kind == Command::Kind::Rectangles) {
        occluders_.Later(order, command.bounds, found_);
        // The raster keeps this pointer without copying, so found_ must not change until the
        // rectangles are drawn.
        raster_->SetHidden(found_.data(), static_cast<int>(found_.size()));
        raster_->DrawRectangles(*command.image, vertices, command.vertexCount, indices, command.indexCount,
                                command.opaqueRows);
        // Otherwise the next user of the raster would leave out areas meant for this drawing
        // alone.
        raster_->SetHidden(nullptr, 0);
        return;
    }
    // DrawTriangles declines when the corners of a triangle differ in colour, and the shape falls
    // through to the renderer.
    if (command.kind == Command::Kind::Triangles &&
        raster_->DrawTriangles(vertices, command.vertexCount, indices, command.indexCount))
        return;
    // Uploading here instead of in Record spares pictures that the raster draws a copy on the
    // renderer.
    SDL_Texture* texture = command.texture ? Upload(*command.texture) : command.text;
    // Without an index list indexCount holds the number of vertices, so 0 is passed in its place.
    SDL_RenderGeometry(renderer_, texture, vertices, command.vertexCount, indices, command.indexed ? command.indexCount : 0);
}

void SdlBackend::DrawGeometry(const Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                              int indexCount) {
    if (vertexCount <= 0) return;
    for (int i = 0; i < vertexCount; ++i) {
        const Vertex& v = vertices[i];
        // Callers count y upwards from the bottom, SDL downwards from the top: at height 600, y
        // 100 becomes 500.
        vertices_.push_back(
            {{v.position.x, static_cast<float>(height_) - v.position.y}, ToSdl(v.color), {v.uv.x, v.uv.y}});
    }
    const std::optional<SDL_Rect> bounds = VisibleBounds(vertexCount);
    if (bounds && raster_) {
        Record(texture, texture ? texture->Surface() : nullptr, nullptr, vertexCount, indices, indexCount, *bounds);
        return;
    }
    if (bounds)
        SDL_RenderGeometry(renderer_, texture ? Upload(*texture) : nullptr,
                           vertices_.data() + (vertices_.size() - static_cast<size_t>(vertexCount)), vertexCount,
                           indices, indexCount);
    // Drawn or rejected, the vertices are no longer needed. Kept ones left by the return above,
    // because their command refers to them.
    vertices_.resize(vertices_.size() - static_cast<size_t>(vertexCount));
}

TTF_Font* SdlBackend::FontOfSize(int pixelSize) {
    // Sizes out of range use the nearest slot: 600 opens size 512, and 0 opens size 1.
    const auto size = static_cast<size_t>(std::clamp(pixelSize, 1, kLargestTextSize));
    if (fonts_[size] || fontFailed_[size]) return fonts_[size];
    fonts_[size] = TTF_OpenFont(kFontPath, static_cast<int>(size));
    if (!fonts_[size]) {
        fontFailed_.set(size);
        Log::Error(std::string("Cannot open font ") + kFontPath + " at size " + std::to_string(size) + ": " +
                   TTF_GetError());
    }
    return fonts_[size];
}

const SdlBackend::TextImage* SdlBackend::TextImageOf(const std::string& utf8, int pixelSize) {
    // Limited before the lookup, so that sizes 600 and 512 of one text share an image.
    pixelSize = std::clamp(pixelSize, 1, kLargestTextSize);
    if (const TextImage* kept = texts_.Find(utf8, pixelSize)) return kept;
    TTF_Font* font = FontOfSize(pixelSize);
    if (!font || utf8.empty()) return nullptr;
    // White, so that the vertex colours alone give the tint. A wrap width of 0 breaks lines only
    // at newlines.
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, utf8.c_str(), SDL_Color{255, 255, 255, 255}, 0);
    if (!surface) return nullptr;
    TextImage image{SDL_CreateTextureFromSurface(renderer_, surface), nullptr, surface->w, surface->h};
    // The raster needs pixels it can read, so offscreen a text exists both as a texture and as a
    // surface. If this copy fails, the renderer draws the text.
    if (raster_ && image.texture) image.surface = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (!image.texture) return nullptr;
    // Drawings kept for the frame may show the text about to go.
    if (texts_.Pending()) Flush();
    return &texts_.Add(utf8, pixelSize, image);
}

void SdlBackend::DrawText(const std::string& utf8, int pixelSize, const Vertex (&quad)[4]) {
    // Must come before the vertices are appended: making a new image may call Flush, which empties
    // vertices_.
    const TextImage* image = TextImageOf(utf8, pixelSize);
    if (!image) return;
    // Corner 0 takes the bottom left of the image (v = 1) and corner 2 the top right, so the quad
    // must run lower left, lower right, upper right, upper left.
    const SDL_FPoint uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    for (int i = 0; i < 4; ++i)
        vertices_.push_back({{quad[i].position.x, static_cast<float>(height_) - quad[i].position.y},
                             ToSdl(quad[i].color), uvs[i]});
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    const std::optional<SDL_Rect> bounds = VisibleBounds(4);
    if (bounds && raster_) {
        Record(nullptr, image->surface, image->texture, 4, kIndices, 6, *bounds);
        return;
    }
    if (bounds) SDL_RenderGeometry(renderer_, image->texture, vertices_.data() + (vertices_.size() - 4), 4, kIndices, 6);
    vertices_.resize(vertices_.size() - 4);
}

// Makes the text's image to learn its size and adds it to the cache, where DrawText looks first.
// Like DrawText, it may flush in mid-frame.
Vector2 SdlBackend::MeasureText(const std::string& utf8, int pixelSize) {
    if (const TextImage* image = TextImageOf(utf8, pixelSize))
        return {static_cast<float>(image->width), static_cast<float>(image->height)};
    return ApproximateTextSize(utf8, pixelSize);
}

void SdlBackend::SetClipRect(const std::optional<PixelRect>& rect) {
    clip_.reset();
    // The rectangle's upper edge becomes SDL's y: at height 600, y 100 and height 50 give 600 -
    // 100 - 50 = 450. Fractions are cut off.
    if (rect)
        clip_ = SDL_Rect{static_cast<int>(rect->x),
                         static_cast<int>(static_cast<float>(height_) - rect->y - rect->height),
                         static_cast<int>(rect->width), static_cast<int>(rect->height)};
    // VisibleBounds tests against this area, so shapes outside the clip are dropped before they
    // are kept.
    drawArea_ = clip_.value_or(SDL_Rect{0, 0, width_, height_});
    // Offscreen the renderer's clip follows when the kept drawings are drawn; the raster's is needed now, to find
    // what a picture replaces.
    if (raster_) raster_->SetClip(clip_ ? &*clip_ : nullptr);
    else SDL_RenderSetClipRect(renderer_, clip_ ? &*clip_ : nullptr);
}

bool SdlBackend::SaveScreenshot(const std::string& path) {
    // The pixels are read from the renderer, so what is still kept has to be drawn first.
    Flush();
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
    // Stops at the first step that fails, so the error logged below is from that step.
    bool ok = shot && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0 &&
              IMG_SavePNG(shot, path.c_str()) == 0;
    if (!ok) Log::Error("Cannot write screenshot " + path + ": " + SDL_GetError());
    if (shot) SDL_FreeSurface(shot);
    return ok;
}

}  // namespace eng
