#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/sdl/SdlBackend.h"
#include "engine/ui/WritableTexture.h"

namespace {

// A textured quad in a corner order the raster does not take (its first edge runs up the screen), so when it is
// drawn at all the renderer draws it and the texture is uploaded.
void DrawQuadAt(eng::SdlBackend& backend, const eng::Texture& texture, float x, float y) {
    const eng::Vertex quad[4] = {{{x, y}, eng::Color::white(), {0, 0}},
                                 {{x, y + 8}, eng::Color::white(), {0, 1}},
                                 {{x + 8, y + 8}, eng::Color::white(), {1, 1}},
                                 {{x + 8, y}, eng::Color::white(), {1, 0}}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    backend.DrawGeometry(&texture, quad, 4, indices, 6);
}

// Shapes wholly outside the screen or the clip rectangle are dropped before any drawing.
TEST(SdlBackendCulling, ShapesOutsideTheDrawingAreaAreDropped) {
    struct Case {
        std::string name;
        std::optional<eng::PixelRect> clip;
        float x, y;
        bool drawn;
    };
    const std::vector<Case> cases = {
        {"on screen", std::nullopt, 10, 10, true},
        {"across the left edge", std::nullopt, -4, 10, true},
        {"left of the screen", std::nullopt, -9, 10, false},
        {"above the screen", std::nullopt, 10, 33, false},
        {"below the screen", std::nullopt, 10, -9, false},
        {"inside the clip", eng::PixelRect{0, 0, 16, 16}, 4, 4, true},
        {"outside the clip", eng::PixelRect{0, 0, 16, 16}, 20, 20, false},
    };
    for (const Case& c : cases) {
        auto backend = eng::SdlBackend::CreateOffscreen(32, 32);
        ASSERT_TRUE(backend);
        auto texture = eng::WritableTexture(4, 4, eng::Color::white()).Apply();
        backend->BeginFrame(eng::Color::clear());
        backend->SetClipRect(c.clip);
        DrawQuadAt(*backend, *texture, c.x, c.y);
        backend->EndFrame();
        EXPECT_EQ(backend->TextureCount(), c.drawn ? 1u : 0u) << c.name;
    }
}

void DrawPicture(eng::SdlBackend& backend, const eng::Texture& texture, float x0, float y0, float x1, float y1) {
    const eng::Vertex quad[4] = {{{x0, y0}, eng::Color::white(), {0, 1}},
                                 {{x1, y0}, eng::Color::white(), {1, 1}},
                                 {{x1, y1}, eng::Color::white(), {1, 0}},
                                 {{x0, y1}, eng::Color::white(), {0, 0}}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    backend.DrawGeometry(&texture, quad, 4, indices, 6);
}

SDL_Color PixelOf(eng::SdlBackend& backend, int x, int y) {
    const auto path = std::filesystem::temp_directory_path() / "snowfield-offscreen-clear.png";
    EXPECT_TRUE(backend.SaveScreenshot(path.string()));
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    SDL_Surface* shot = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    SDL_FreeSurface(loaded);
    std::filesystem::remove(path);
    if (!shot) return {};
    const auto* p = static_cast<const uint8_t*>(shot->pixels) + y * shot->pitch + 4 * x;
    const SDL_Color c{p[0], p[1], p[2], p[3]};
    SDL_FreeSurface(shot);
    return c;
}

// The clear waits for the first picture and is left out when that picture hides the whole frame; wherever the
// last frame could show through, the frame still starts from the clear colour.
TEST(SdlBackendOffscreen, AFrameStartsFromItsClearColourUnlessAPictureHidesItAll) {
    struct Case {
        std::string name;
        eng::Color picture;
        float x0, y0, x1, y1;
        SDL_Color expected;  // at pixel 2, 2 (near the top-left corner)
    };
    const eng::Color blue{0, 0, 1, 1};
    const std::vector<Case> cases = {
        {"nothing drawn", blue, 0, 0, 0, 0, {255, 0, 0, 255}},
        {"an opaque picture over all", blue, -5, -5, 40, 40, {0, 0, 255, 255}},
        {"a translucent picture over all", {0, 0, 1, 0.5f}, -5, -5, 40, 40, {127, 0, 128, 255}},
        {"an opaque picture over a part", blue, 10, 0, 32, 32, {255, 0, 0, 255}},
    };
    for (const Case& c : cases) {
        auto backend = eng::SdlBackend::CreateOffscreen(32, 32);
        ASSERT_TRUE(backend);
        auto green = eng::WritableTexture(2, 2, {0, 1, 0, 1}).Apply();
        auto picture = eng::WritableTexture(2, 2, c.picture).Apply();
        backend->BeginFrame({1, 0, 0, 1});
        DrawPicture(*backend, *green, 0, 0, 32, 32);
        backend->EndFrame();
        backend->BeginFrame({1, 0, 0, 1});
        if (c.x1 > c.x0) DrawPicture(*backend, *picture, c.x0, c.y0, c.x1, c.y1);
        backend->EndFrame();
        const SDL_Color got = PixelOf(*backend, 2, 2);
        EXPECT_NEAR(got.r, c.expected.r, 2) << c.name;
        EXPECT_NEAR(got.g, c.expected.g, 2) << c.name;
        EXPECT_NEAR(got.b, c.expected.b, 2) << c.name;
    }
}

}  // namespace
