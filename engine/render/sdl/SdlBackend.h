#pragma once
#include <array>
#include <bitset>
#include <memory>
#include <memory_resource>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/render/RenderBackend.h"
#include "engine/render/sdl/Occluders.h"
#include "engine/render/sdl/OpaqueRows.h"
#include "engine/render/sdl/SoftwareRaster.h"
#include "engine/render/sdl/TextImageCache.h"

typedef struct _TTF_Font TTF_Font;

namespace eng {

// SDL_Renderer drawing, in a window or offscreen into a surface with the software renderer (screenshots in CI).
// Coordinates are virtual screen pixels; a window may show them scaled. Shapes wholly outside the drawing area are
// dropped. Offscreen, upright textured rectangles (sprites, panels, texts) and plain-coloured shapes are drawn
// straight into the surface by a SoftwareRaster; the renderer draws the rest (rotated pictures, shaded meshes).
// Offscreen a frame's drawing is kept until the frame ends (or its pixels are read): pixels that a later opaque
// picture replaces are then left out, the clear too when one hides the whole frame.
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
    using TextImage = TextImageCache::Image;
    // A drawing kept until the frame ends: vertices and indices are ranges of the frame's lists.
    struct Command {
        enum class Kind { Rectangles, Triangles, Renderer } kind = Kind::Renderer;
        std::shared_ptr<const Texture> texture;  // held until drawn
        const SDL_Surface* image = nullptr;      // the raster's picture (a texture's or a text's)
        SDL_Texture* text = nullptr;             // a text the renderer draws
        const OpaqueRows* opaqueRows = nullptr;
        int firstVertex = 0, vertexCount = 0;
        int firstIndex = 0, indexCount = 0;
        bool indexed = false;  // else the vertices in turn
        std::optional<SDL_Rect> clip;
        SDL_Rect bounds{};  // every pixel it may touch lies inside
    };

    SdlBackend(int width, int height);
    bool OpenFonts();
    // The font opened at the size (1 to kLargestTextSize), each size once and kept with its own glyphs; null when
    // it could not be opened.
    TTF_Font* FontOfSize(int pixelSize);
    SDL_Texture* Upload(const Texture& texture);
    // Frees the uploads of textures that no longer exist.
    void ReleaseGoneTextures();
    const TextImage* TextImageOf(const std::string& utf8, int pixelSize);
    // The box of the frame's last `count` vertices in whole pixels; nullopt when it misses the drawing area (the
    // clip rectangle or the whole target).
    std::optional<SDL_Rect> VisibleBounds(int count) const;
    // Keeps a drawing whose vertices are the last `vertexCount` of the frame's list.
    void Record(const Texture* texture, const SDL_Surface* image, SDL_Texture* text, int vertexCount,
                const int* indices, int indexCount, const SDL_Rect& bounds);
    // Draws what was kept, leaving out what later pictures replace.
    void Flush();
    void Replay(int order, const Command& command);
    void ApplyClip(const std::optional<SDL_Rect>& clip);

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
    bool inFrame_ = false;
    std::optional<SDL_Rect> clip_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<Command> commands_;
    Occluders occluders_;
    std::vector<SDL_Rect> found_;
    // Nodes from the small-block pool, buckets made with the backend: a first upload in play takes no new memory.
    std::pmr::unordered_map<uint64_t, UploadedImage> textures_;
    // One font per text size, opened when a text of that size is first drawn (the first with the backend, to know
    // the font is there); a size that would not open is not tried again.
    static constexpr int kLargestTextSize = 512;
    std::array<TTF_Font*, kLargestTextSize + 1> fonts_{};
    std::bitset<kLargestTextSize + 1> fontFailed_;
    TextImageCache texts_;
};

}  // namespace eng
