#pragma once
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/render/RenderBackend.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace eng {

// SDL_Renderer drawing, in a window or offscreen into a surface with the software renderer (screenshots in CI).
// Coordinates are virtual screen pixels; a window may show them scaled.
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

    int width_;
    int height_;
    bool ttfStarted_ = false;
    bool videoStarted_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Surface* target_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unordered_map<uint64_t, UploadedImage> textures_;
    std::map<int, TTF_Font*> fonts_;
    std::map<std::pair<std::string, int>, TextImage> texts_;
};

}  // namespace eng
