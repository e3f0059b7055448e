// The raster that draws offscreen frames: where texels land, what is clipped, how colours blend, and that plain
// shapes cover their pixels once.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/sdl/SoftwareRaster.h"

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr SDL_Color kWhite{255, 255, 255, 255};
// Opaque, and unlike the texel colours of Picture (blue 60 against 7), so an untouched pixel
// cannot pass for a drawn one.
constexpr SDL_Color kBackground{20, 40, 60, 255};
constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};

SurfacePtr Filled(int w, int h, SDL_Color fill) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32), &SDL_FreeSurface);
    SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, fill.r, fill.g, fill.b, fill.a));
    return s;
}

SDL_Color At(const SDL_Surface& s, int x, int y) {
    const auto* p = static_cast<const uint8_t*>(s.pixels) + y * s.pitch + 4 * x;
    return {p[0], p[1], p[2], p[3]};
}

void Set(SDL_Surface& s, int x, int y, SDL_Color c) {
    auto* p = static_cast<uint8_t*>(s.pixels) + y * s.pitch + 4 * x;
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

bool Same(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

std::string Name(SDL_Color c) {
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," + std::to_string(c.a);
}

// Red tells the column and green the row: texel 2, 1 is 130, 70, 7. The steps of 60 fit a byte up
// to index 4 (250), enough for the 4 x 4 picture.
SDL_Color TexelColor(int x, int y) {
    return {static_cast<Uint8>(10 + 60 * x), static_cast<Uint8>(10 + 60 * y), 7, 255};
}

// A 4 x 4 picture whose every texel is told apart by its colour.
SurfacePtr Picture() {
    SurfacePtr s = Filled(4, 4, kWhite);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) Set(*s, x, y, TexelColor(x, y));
    return s;
}

// Used both for places in pixels and for texture coordinates from 0 to 1. Left beyond right, as in
// {4, 0, 0, 4}, gives a mirrored picture.
struct Box {
    float left, top, right, bottom;
};

// An upright quad as the engine sends it: bottom-left, bottom-right, top-right, top-left (SDL's y grows down).
void Quad(SDL_Vertex (&q)[4], Box at, Box uv, SDL_Color color) {
    q[0] = {{at.left, at.bottom}, color, {uv.left, uv.bottom}};
    q[1] = {{at.right, at.bottom}, color, {uv.right, uv.bottom}};
    q[2] = {{at.right, at.top}, color, {uv.right, uv.top}};
    q[3] = {{at.left, at.top}, color, {uv.left, uv.top}};
}

constexpr Box kWholePicture{0, 0, 1, 1};

// Every pixel of `target` either shows the texel `expected` names for it or is still the background.
void ExpectPixels(const SDL_Surface& target, const std::function<std::optional<SDL_Color>(int, int)>& expected,
                  const std::string& name) {
    for (int y = 0; y < target.h; ++y)
        for (int x = 0; x < target.w; ++x) {
            const SDL_Color want = expected(x, y).value_or(kBackground);
            if (!Same(At(target, x, y), want)) {
                ADD_FAILURE() << name << ": pixel " << x << "," << y << " is " << Name(At(target, x, y)) << ", not "
                              << Name(want);
                return;
            }
        }
}

// Each case draws on a 9 x 9 target, larger than the places used, so pixels drawn beyond an edge
// are caught as well as wrong texels. The expected functions restate the rule in whole numbers: a
// pixel belongs to the quad when its centre lies inside, and takes the texel there.
TEST(SoftwareRaster, EachPixelShowsTheTexelUnderItsCentre) {
    struct Case {
        std::string name;
        Box at, uv;
        std::function<std::optional<SDL_Color>(int, int)> expected;
    };
    auto inside = [](int x, int y, int x0, int y0, int x1, int y1) { return x >= x0 && x < x1 && y >= y0 && y < y1; };
    const std::vector<Case> cases = {
        {"one to one", {2, 3, 6, 7}, kWholePicture,
         [&](int x, int y) -> std::optional<SDL_Color> {
             if (!inside(x, y, 2, 3, 6, 7)) return std::nullopt;
             return TexelColor(x - 2, y - 3);
         }},
        {"twice the size", {0, 0, 8, 8}, kWholePicture,
         [&](int x, int y) -> std::optional<SDL_Color> {
             if (!inside(x, y, 0, 0, 8, 8)) return std::nullopt;
             // Pixel 5 has its centre at 5.5, which is 2.75 texels in, so it shows texel 2, the
             // same as 5 / 2.
             return TexelColor(x / 2, y / 2);
         }},
        {"mirrored", {4, 0, 0, 4}, kWholePicture,
         [&](int x, int y) -> std::optional<SDL_Color> {
             if (!inside(x, y, 0, 0, 4, 4)) return std::nullopt;
             // The picture starts at x 4 and runs left, so pixel 0, with its centre 3.5 texels
             // from that start, shows texel 3.
             return TexelColor(3 - x, y);
         }},
        {"corners off the pixel grid", {1.4f, 0.6f, 5.4f, 4.6f}, kWholePicture,
         [&](int x, int y) -> std::optional<SDL_Color> {
             // Pixel 1's centre, 1.5, is past the left edge at 1.4 and pixel 5's, 5.5, is past the
             // right edge at 5.4, so columns 1 to 4 are drawn. Row 0's centre, 0.5, is above the
             // top edge at 0.6, so rows also start at 1.
             if (!inside(x, y, 1, 1, 5, 5)) return std::nullopt;
             return TexelColor(x - 1, y - 1);
         }},
        {"part of an atlas", {0, 0, 2, 2}, {0.5f, 0.25f, 1.0f, 0.75f},
         [&](int x, int y) -> std::optional<SDL_Color> {
             if (!inside(x, y, 0, 0, 2, 2)) return std::nullopt;
             // Starting at u 0.5 skips two of four columns and at v 0.25 one of four rows, so
             // pixel 0, 0 shows texel 2, 1.
             return TexelColor(2 + x, 1 + y);
         }},
    };
    const SurfacePtr picture = Picture();
    for (const Case& c : cases) {
        SurfacePtr target = Filled(9, 9, kBackground);
        eng::SoftwareRaster raster(target.get());
        SDL_Vertex q[4];
        Quad(q, c.at, c.uv, kWhite);
        ASSERT_TRUE(raster.DrawRectangles(*picture, q, 4, kQuadIndices, 6)) << c.name;
        ExpectPixels(*target, c.expected, c.name);
    }
}

// Clipped by the surface's edges and by the clip rectangle, a picture draws what it draws unclipped, there only.
TEST(SoftwareRaster, ClippingKeepsThePixelsInsideAsTheyWere) {
    const SurfacePtr picture = Picture();
    const Box at{-3.3f, -2.7f, 9.1f, 8.6f};
    SDL_Vertex q[4];
    Quad(q, at, kWholePicture, kWhite);
    // Unclipped: drawn 10 pixels further in on a larger surface.
    SurfacePtr whole = Filled(30, 30, kBackground);
    SDL_Vertex shifted[4];
    // Moving by whole pixels keeps the fractions of the edges, so each pixel centre falls on the
    // same texel as in the clipped drawing. The quad then spans 6.7 to 19.1 across, well inside
    // the 30 x 30 surface.
    Quad(shifted, {at.left + 10, at.top + 10, at.right + 10, at.bottom + 10}, kWholePicture, kWhite);
    eng::SoftwareRaster wholeRaster(whole.get());
    ASSERT_TRUE(wholeRaster.DrawRectangles(*picture, shifted, 4, kQuadIndices, 6));

    SurfacePtr target = Filled(8, 8, kBackground);
    eng::SoftwareRaster raster(target.get());
    const SDL_Rect clip{1, 2, 20, 3};
    raster.SetClip(&clip);
    ASSERT_TRUE(raster.DrawRectangles(*picture, q, 4, kQuadIndices, 6));
    ExpectPixels(
        *target,
        [&](int x, int y) -> std::optional<SDL_Color> {
            if (x < 1 || y < 2 || y >= 5) return std::nullopt;
            // If the texel steps began anew at the clip's edge instead of at the quad's, the
            // colours here would be shifted.
            return At(*whole, x + 10, y + 10);
        },
        "clipped");
}

// Coordinates far beyond the surface or not numbers at all draw what they cover and nothing else.
TEST(SoftwareRaster, FarAndBrokenCoordinatesStayInsideTheSurface) {
    const SurfacePtr picture = Filled(2, 2, {90, 90, 90, 255});
    SurfacePtr target = Filled(6, 6, kBackground);
    eng::SoftwareRaster raster(target.get());
    SDL_Vertex q[4];
    Quad(q, {NAN, 0, 4, NAN}, kWholePicture, kWhite);
    raster.DrawRectangles(*picture, q, 4, kQuadIndices, 6);
    const SDL_Vertex broken[3] = {{{NAN, 1}, kWhite, {}}, {{5, NAN}, kWhite, {}}, {{1, 5}, kWhite, {}}};
    raster.DrawTriangles(broken, 3, nullptr, 3);
    ExpectPixels(*target, [](int, int) { return std::nullopt; }, "broken");
    // The same raster is used after the broken shapes, so they must not have upset it. The picture
    // is one flat colour, since at this size only coverage matters: all 36 pixels.
    Quad(q, {-1e9f, -1e9f, 1e9f, 1e9f}, kWholePicture, kWhite);
    ASSERT_TRUE(raster.DrawRectangles(*picture, q, 4, kQuadIndices, 6));
    ExpectPixels(*target, [](int, int) { return SDL_Color{90, 90, 90, 255}; }, "far");
}

// Source over: colour × alpha plus what was there × (1 - alpha), the texel first multiplied by the quad's colour.
TEST(SoftwareRaster, TranslucentTexelsBlendOverWhatIsThere) {
    struct Case {
        SDL_Color texel, tint;
    };
    const std::vector<Case> cases = {
        {{200, 100, 50, 128}, kWhite},        {{200, 100, 50, 255}, {128, 255, 64, 255}},
        {{200, 100, 50, 255}, {255, 255, 255, 64}}, {{90, 180, 250, 200}, {255, 128, 255, 100}},
        {{90, 180, 250, 0}, kWhite},          {{10, 20, 30, 255}, kWhite},
    };
    for (const Case& c : cases) {
        SurfacePtr picture = Filled(1, 1, c.texel);
        SurfacePtr target = Filled(2, 2, kBackground);
        eng::SoftwareRaster raster(target.get());
        SDL_Vertex q[4];
        Quad(q, {0, 0, 2, 2}, kWholePicture, c.tint);
        ASSERT_TRUE(raster.DrawRectangles(*picture, q, 4, kQuadIndices, 6));
        // Both alphas multiply. For the first case a is 128 / 255 = 0.502, so red becomes 200 *
        // 0.502 + 20 * 0.498, about 110.
        const float a = c.texel.a / 255.0f * (c.tint.a / 255.0f);
        auto channel = [&](int texel, int tint, int under) {
            return (texel / 255.0f) * (tint / 255.0f) * a * 255 + under * (1 - a);
        };
        const SDL_Color got = At(*target, 1, 1);
        const std::string name = "texel " + Name(c.texel) + " tint " + Name(c.tint);
        // Integer rounding on the way takes up to a few steps of 255.
        EXPECT_NEAR(got.r, channel(c.texel.r, c.tint.r, kBackground.r), 3) << name;
        EXPECT_NEAR(got.g, channel(c.texel.g, c.tint.g, kBackground.g), 3) << name;
        EXPECT_NEAR(got.b, channel(c.texel.b, c.tint.b, kBackground.b), 3) << name;
        // The target is opaque, and a + 1 * (1 - a) is 1 for every a, so alpha has to stay 255
        // with no tolerance.
        EXPECT_EQ(got.a, 255) << name;
    }
}

TEST(SoftwareRaster, RotatedPicturesAndShadedShapesAreLeftToTheRenderer) {
    const SurfacePtr picture = Picture();
    SurfacePtr target = Filled(8, 8, kBackground);
    eng::SoftwareRaster raster(target.get());
    SDL_Vertex rotated[4] = {{{4, 0}, kWhite, {0, 1}}, {{8, 4}, kWhite, {1, 1}}, {{4, 8}, kWhite, {1, 0}},
                             {{0, 4}, kWhite, {0, 0}}};
    EXPECT_FALSE(raster.DrawRectangles(*picture, rotated, 4, kQuadIndices, 6));
    // Upright on screen, but the picture turned a quarter within it.
    SDL_Vertex turned[4];
    Quad(turned, {0, 0, 4, 4}, kWholePicture, kWhite);
    // Bottom-right now has u, v of 0, 0 and top-left 1, 1: going right along the bottom edge
    // changes v and not u.
    std::swap(turned[1].tex_coord, turned[3].tex_coord);
    EXPECT_FALSE(raster.DrawRectangles(*picture, turned, 4, kQuadIndices, 6));
    SDL_Vertex shaded[3] = {{{0, 0}, kWhite, {}}, {{8, 0}, {255, 0, 0, 255}, {}}, {{0, 8}, kWhite, {}}};
    EXPECT_FALSE(raster.DrawTriangles(shaded, 3, nullptr, 3));
    // A refusal must come before the first pixel is written, or whoever draws the shape next would
    // draw over a half-finished one.
    ExpectPixels(*target, [](int, int) { return std::nullopt; }, "nothing drawn");
}

std::vector<SDL_Vertex> Outline(const std::vector<SDL_FPoint>& points, SDL_Color color) {
    std::vector<SDL_Vertex> v;
    for (const SDL_FPoint& p : points) v.push_back({p, color, {}});
    return v;
}

// From three corners up, n corners give n - 2 triangles, all sharing corner 0: Fan(4) is 0, 1, 2,
// 0, 2, 3. Fewer give none.
std::vector<int> Fan(int corners) {
    std::vector<int> indices;
    for (int i = 1; i + 1 < corners; ++i) indices.insert(indices.end(), {0, i, i + 1});
    return indices;
}

// A closed fan: corner 0 in the middle, the rest round it.
std::vector<int> Rim(int corners) {
    // The count includes the middle. Rim(9) has 8 corners round it, and i % 8 + 1 turns the last
    // triangle into 0, 8, 1, which closes the ring.
    std::vector<int> indices;
    for (int i = 1; i < corners; ++i) indices.insert(indices.end(), {0, i, i % (corners - 1) + 1});
    return indices;
}

// Shapes sent as fans (figures' limbs and ellipses, placeholder boxes) cover the same pixels as their triangles
// drawn one by one, also a fan whose triangles leave gaps between them on a row, and a translucent shape blends
// each pixel once: no seam along its inner edges.
TEST(SoftwareRaster, FansCoverTheirTrianglesPixelsOnce) {
    const SDL_Color ink{200, 30, 90, 255};
    struct Shape {
        std::string name;
        std::vector<SDL_FPoint> points;
        std::vector<int> indices;
    };
    const std::vector<SDL_FPoint> hexagon = {{2.2f, 6.1f}, {6.7f, 1.3f}, {12.4f, 1.9f},
                                             {15.1f, 7.3f}, {11.6f, 13.8f}, {4.1f, 12.9f}};
    const std::vector<SDL_FPoint> sliver = {{1.1f, 1.2f}, {14.7f, 12.9f}, {15.2f, 14.6f}, {1.4f, 2.8f}};
    // Concave: the two spikes meet at the bottom. At y 5.5 the notch between them runs from x 6 to
    // x 10, so filling each row from its leftmost to its rightmost pixel would paint the notch.
    const std::vector<SDL_FPoint> spikes = {{8, 14}, {2, 1}, {4, 1}, {8, 10}, {12, 1}, {14, 1}};
    std::vector<SDL_FPoint> octagon = {{8.1f, 7.9f}};
    for (int i = 0; i < 8; ++i)
        octagon.push_back({8.1f + 6.5f * std::cos(i * 0.785398f), 7.9f + 6.5f * std::sin(i * 0.785398f)});
    const std::vector<Shape> shapes = {
        {"hexagon", hexagon, Fan(6)},
        {"sliver", sliver, Fan(4)},
        {"two spikes", spikes, Fan(6)},
        {"octagon round its middle", octagon, Rim(9)},
    };
    for (const Shape& shape : shapes) {
        const std::vector<SDL_Vertex> vertices = Outline(shape.points, ink);
        const std::vector<int>& fan = shape.indices;
        SurfacePtr asFan = Filled(16, 16, kBackground), oneByOne = Filled(16, 16, kBackground);
        eng::SoftwareRaster fanRaster(asFan.get()), triangleRaster(oneByOne.get());
        ASSERT_TRUE(fanRaster.DrawTriangles(vertices.data(), static_cast<int>(vertices.size()), fan.data(),
                                            static_cast<int>(fan.size())));
        int covered = 0;
        for (size_t t = 0; t < fan.size(); t += 3) {
            // Each triangle goes alone, so the raster cannot treat them as one shape. The ink is
            // opaque, so pixels covered twice look the same as once and only coverage is compared.
            const SDL_Vertex triangle[3] = {vertices[fan[t]], vertices[fan[t + 1]], vertices[fan[t + 2]]};
            ASSERT_TRUE(triangleRaster.DrawTriangles(triangle, 3, nullptr, 3));
        }
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                covered += Same(At(*oneByOne, x, y), ink);
                ASSERT_TRUE(Same(At(*asFan, x, y), At(*oneByOne, x, y))) << shape.name << " at " << x << "," << y;
            }
        // Two empty surfaces would match as well, so some pixels must really have been drawn.
        EXPECT_GT(covered, 10) << shape.name;
    }
    // A translucent square of two triangles: every pixel inside blended once, the same all over.
    const SDL_Color glass{255, 255, 255, 128};
    const std::vector<SDL_Vertex> square = Outline({{1.5f, 1.5f}, {9.5f, 1.5f}, {9.5f, 9.5f}, {1.5f, 9.5f}}, glass);
    const int halves[6] = {0, 1, 2, 2, 3, 0};
    SurfacePtr target = Filled(12, 12, kBackground);
    eng::SoftwareRaster raster(target.get());
    ASSERT_TRUE(raster.DrawTriangles(square.data(), 4, halves, 6));
    // Pixel 2, 2 has its centre on the diagonal the two triangles share, so a seam blended twice
    // would make this sample differ from the rest of the square.
    const SDL_Color once = At(*target, 2, 2);
    EXPECT_FALSE(Same(once, kBackground));
    ExpectPixels(
        *target,
        [&](int x, int y) -> std::optional<SDL_Color> {
            // Centres at 1.5 lie on the left and top edges and count as inside; those at 9.5 on
            // the right and bottom edges do not, giving pixels 1 to 8.
            if (x < 1 || x >= 9 || y < 1 || y >= 9) return std::nullopt;
            return once;
        },
        "translucent square");
}

}  // namespace
