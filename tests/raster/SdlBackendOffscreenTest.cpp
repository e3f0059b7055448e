#include <gtest/gtest.h>

#include <SDL_image.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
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

// A file of this process's own: tests of other processes (ctest -j, other build folders) read theirs meanwhile.
std::filesystem::path ShotPath() {
    return std::filesystem::temp_directory_path() /
           ("snowfield-offscreen-" + std::to_string(::getpid()) + ".png");
}

SDL_Color PixelOf(eng::SdlBackend& backend, int x, int y) {
    const auto path = ShotPath();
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

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The frame as its screenshot shows it, in RGBA32.
SurfacePtr Shot(eng::SdlBackend& backend) {
    const auto path = ShotPath();
    EXPECT_TRUE(backend.SaveScreenshot(path.string()));
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    SurfacePtr shot(loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr, &SDL_FreeSurface);
    SDL_FreeSurface(loaded);
    std::filesystem::remove(path);
    return shot;
}

bool SameFrames(const SDL_Surface* a, const SDL_Surface* b) {
    if (!a || !b || a->w != b->w || a->h != b->h) return false;
    for (int y = 0; y < a->h; ++y)
        if (std::memcmp(static_cast<const uint8_t*>(a->pixels) + y * a->pitch,
                        static_cast<const uint8_t*>(b->pixels) + y * b->pitch, 4 * static_cast<size_t>(a->w)) != 0)
            return false;
    return true;
}

std::shared_ptr<eng::Texture> Stripes(int w, int h, float alpha, int seed) {
    eng::WritableTexture pixels(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            pixels.SetPixel(x, y, {static_cast<float>((seed + 3 * x) % 7) / 6, static_cast<float>((seed + y) % 5) / 4,
                                   0.5f, y == h - 1 ? alpha : 1.0f});
    return pixels.Apply();
}

// Offscreen the frame's drawing waits for its end, where pixels that later opaque pictures replace are left out:
// the frame is the one drawn a shape at a time (each screenshot draws what is waiting), with pictures enlarged,
// rotated (drawn by the renderer), texts, plain shapes, a clip and opaque pictures over parts of all that.
TEST(SdlBackendOffscreen, AFrameDrawnAtItsEndIsTheFrameDrawnShapeByShape) {
    auto backend = eng::SdlBackend::CreateOffscreen(96, 80);
    ASSERT_TRUE(backend);
    const auto background = Stripes(30, 20, 1, 1), floor = Stripes(24, 16, 0.5f, 4), glass = Stripes(8, 8, 0.4f, 2);
    const eng::Color tint{0.9f, 0.6f, 1, 0.7f};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    auto picture = [&](const eng::Texture& texture, float x0, float y0, float x1, float y1, eng::Color color) {
        const eng::Vertex quad[4] = {{{x0, y0}, color, {0, 1}}, {{x1, y0}, color, {1, 1}},
                                     {{x1, y1}, color, {1, 0}}, {{x0, y1}, color, {0, 0}}};
        backend->DrawGeometry(&texture, quad, 4, indices, 6);
    };
    const std::vector<std::function<void()>> shapes = {
        [&] { picture(*background, -20, -15, 120, 95, eng::Color::white()); },
        [&] {
            const eng::Vertex turned[4] = {{{40, 10}, eng::Color::white(), {0, 1}},
                                           {{60, 30}, eng::Color::white(), {1, 1}},
                                           {{40, 50}, eng::Color::white(), {1, 0}},
                                           {{20, 30}, eng::Color::white(), {0, 0}}};
            backend->DrawGeometry(glass.get(), turned, 4, indices, 6);
        },
        [&] {
            const eng::Vertex triangle[3] = {
                {{5, 5}, tint, {}}, {{90, 20}, tint, {}}, {{30, 75}, tint, {}}};
            backend->DrawGeometry(nullptr, triangle, 3, nullptr, 3);
        },
        [&] {
            const eng::Vertex quad[4] = {{{10, 40}, eng::Color::white(), {}}, {{70, 40}, eng::Color::white(), {}},
                                         {{70, 60}, eng::Color::white(), {}}, {{10, 60}, eng::Color::white(), {}}};
            backend->DrawText("Snow 雪", 14, quad);
        },
        [&] { backend->SetClipRect(eng::PixelRect{8, 4, 50, 60}); },
        [&] { picture(*glass, 0, 0, 96, 80, tint); },
        [&] { picture(*floor, 4, 2, 52, 50, eng::Color::white()); },
        [&] { backend->SetClipRect(std::nullopt); },
        [&] { picture(*floor, 30, 20, 102, 68, eng::Color::white()); },
        [&] { picture(*glass, 44, 36, 60, 52, eng::Color::white()); },
    };
    backend->BeginFrame({1, 0, 0, 1});
    for (const auto& shape : shapes) shape();
    backend->EndFrame();
    const SurfacePtr atTheEnd = Shot(*backend);
    backend->BeginFrame({1, 0, 0, 1});
    for (const auto& shape : shapes) {
        shape();
        Shot(*backend);
    }
    backend->EndFrame();
    const SurfacePtr shapeByShape = Shot(*backend);
    EXPECT_TRUE(SameFrames(atTheEnd.get(), shapeByShape.get()));
}

// A picture handed over and let go before the frame ends is still drawn in it; so is a text whose cached picture
// is dropped because many more texts were measured meanwhile.
TEST(SdlBackendOffscreen, WhatTheFrameWaitsToDrawOutlivesItsOwners) {
    const eng::Vertex textQuad[4] = {{{2, 2}, eng::Color::white(), {}}, {{60, 2}, eng::Color::white(), {}},
                                     {{60, 22}, eng::Color::white(), {}}, {{2, 22}, eng::Color::white(), {}}};
    auto frame = [&](bool letGo) {
        auto backend = eng::SdlBackend::CreateOffscreen(64, 48);
        EXPECT_TRUE(backend);
        if (!backend) return SurfacePtr(nullptr, &SDL_FreeSurface);
        auto texture = Stripes(8, 8, 1, 3);
        backend->BeginFrame({0, 0, 0, 1});
        DrawPicture(*backend, *texture, 4, 24, 40, 46);
        backend->DrawText("kept", 16, textQuad);
        if (letGo) {
            texture.reset();
            for (int i = 0; i < 600; ++i) backend->MeasureText("text " + std::to_string(i), 12);
        }
        backend->EndFrame();
        return Shot(*backend);
    };
    const SurfacePtr kept = frame(false), letGo = frame(true);
    EXPECT_TRUE(SameFrames(kept.get(), letGo.get()));
}

}  // namespace
