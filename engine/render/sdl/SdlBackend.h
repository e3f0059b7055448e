#pragma once
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/render/RenderBackend.h"
#include "engine/render/sdl/SoftwareRaster.h"

typedef struct _TTF_Font TTF_Font;

namespace eng {

// SDL_Renderer drawing, in a window or offscreen into a surface with the software renderer (screenshots in CI).
// Coordinates are virtual screen pixels; a window may show them scaled. Shapes wholly outside the drawing area are
// dropped. Offscreen, upright textured rectangles (sprites, panels, texts) and plain-coloured shapes are drawn
// straight into the surface by a SoftwareRaster; the renderer draws the rest (rotated pictures, shaded meshes).
class SdlBackend : public RenderBackend {
public:
    static constexpr const char* kFontPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

    // Null plus an error line when SDL cannot give a window or a renderer.
    static std::unique_ptr<SdlBackend> CreateWindowed(const std::string& title, int width, int height, float scale);
    static std::unique_ptr<SdlBackend> CreateOffscreen(int width, int height);
    ~SdlBackend() override;

    void BeginFrame(Color clear) override;
    void EndFrame() override;
    void DrawGeometry(const Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                      int indexCount) override;
    void DrawText(const std::string& utf8, int pixelSize, const Vertex (&quad)[4]) override;
    Vector2 MeasureText(const std::string& utf8, int pixelSize) override;
    void SetClipRect(const std::optional<PixelRect>& rect) override;
    bool SaveScreenshot(const std::string& path) override;

    // Images uploaded and still held on the renderer.
    size_t TextureCount() const { return textures_.size(); }

private:
    struct UploadedImage {
        std::weak_ptr<const Texture> source;
        SDL_Texture* texture = nullptr;
    };
    struct TextImage {
        SDL_Texture* texture = nullptr;
        // Offscreen: the same picture in RGBA32 for the raster.
        SDL_Surface* surface = nullptr;
        int width = 0;
        int height = 0;
    };
    SdlBackend(int width, int height);
    bool OpenFonts();
    TTF_Font* FontOfSize(int pixelSize);
    SDL_Texture* Upload(const Texture& texture);
    // Frees the uploads of textures that no longer exist.
    void ReleaseGoneTextures();
    const TextImage* TextImageOf(const std::string& utf8, int pixelSize);
    void ClearTextCache();
    // False when no corner's box meets the drawing area (the clip rectangle or the whole target).
    bool Visible(const SDL_Vertex* vertices, int vertexCount) const;
    // Offscreen: draws through the raster when it takes the shape; false leaves it to the renderer.
    bool Rasterise(const Texture* texture, const SDL_Surface* image, const SDL_Vertex* vertices, int vertexCount,
                   const int* indices, int indexCount);
    // Offscreen the frame's clear waits for the first drawing: a picture hiding the whole frame makes it needless.
    void ClearNow();
    bool HidesFrame(const Texture& texture, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                    int indexCount);

    int width_;
    int height_;
    bool ttfStarted_ = false;
    bool videoStarted_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Surface* target_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SoftwareRaster> raster_;
    SDL_Rect drawArea_;
    bool clearPending_ = false;
    // The last picture asked whether the texels it shows over the whole frame are opaque, and the answer.
    struct OpaqueCheck {
        uint64_t texture = 0;
        SDL_Rect texels{};
        bool opaque = false;
    } lastOpaqueCheck_;
    std::vector<SDL_Vertex> converted_;
    std::unordered_map<uint64_t, UploadedImage> textures_;
    std::map<int, TTF_Font*> fonts_;
    std::map<std::pair<std::string, int>, TextImage> texts_;
};

}  // namespace eng
