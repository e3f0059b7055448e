// Pixels that a later opaque picture replaces: which ones the raster finds, and that leaving them out gives the
// same frame as drawing everything.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/sdl/OpaqueRows.h"
#include "engine/render/sdl/SoftwareRaster.h"

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr SDL_Color kWhite{255, 255, 255, 255};
constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};

// SDL_FillRect writes the colour, alpha included, instead of blending it, so a fill of {0, 0, 0,
// 0} leaves zero bytes. RGBA32 keeps the bytes in the order r, g, b, a on any machine, which Set
// counts on.
SurfacePtr Filled(int w, int h, SDL_Color fill) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32), &SDL_FreeSurface);
    SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, fill.r, fill.g, fill.b, fill.a));
    return s;
}

// Rows lie pitch bytes apart, which may be more than 4 * w. Nothing checks x and y, so callers
// must stay inside the surface.
uint8_t* PixelAt(const SDL_Surface& s, int x, int y) { return static_cast<uint8_t*>(s.pixels) + y * s.pitch + 4 * x; }

void Set(SDL_Surface& s, int x, int y, SDL_Color c) {
    uint8_t* p = PixelAt(s, x, y);
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

// A picture of distinct opaque texels; `alpha(x, y)` below 255 makes a texel see-through.
SurfacePtr Picture(int w, int h, int seed, int (*alpha)(int, int)) {
    // The casts wrap at 256, yet texels stay distinct: 37 and 53 are odd, so red does not repeat
    // within 256 columns nor green within 256 rows. With seed 11, column 7 gives 270, stored as
    // 14. A pixel sampled from the wrong texel therefore shows up in a comparison.
    SurfacePtr s = Filled(w, h, kWhite);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            Set(*s, x, y,
                {static_cast<Uint8>(seed + 37 * x), static_cast<Uint8>(seed * 3 + 53 * y), static_cast<Uint8>(x * y),
                 static_cast<Uint8>(alpha(x, y))});
    return s;
}

int Opaque(int, int) { return 255; }
int TopRowTranslucent(int, int y) { return y == 0 ? 128 : 255; }
int LeftColumnClear(int x, int) { return x == 0 ? 0 : 255; }
// See-through where x and y leave the same remainder by 5, since 7x + 3y is then a multiple of 5.
// Every row of a picture at least 5 wide has such a texel, and so has every row of the 4 x 4 one
// used below, so no row is wholly opaque.
int Speckled(int x, int y) { return (x * 7 + y * 3) % 5 == 0 ? 90 : 255; }
// Even rows are wholly opaque and odd rows have one see-through texel, so rows that can be copied
// alternate with rows that must be blended.
int OddRowsSpotted(int x, int y) { return y % 2 == 1 && x == 3 ? 40 : 255; }

struct Box {
    float left, top, right, bottom;
};

// An upright quad as the engine sends it: bottom-left, bottom-right, top-right, top-left (SDL's y grows down).
void Quad(SDL_Vertex (&q)[4], Box at, SDL_Color color, bool mirrored = false) {
    const float u0 = mirrored ? 1.0f : 0.0f, u1 = mirrored ? 0.0f : 1.0f;
    q[0] = {{at.left, at.bottom}, color, {u0, 1}};
    q[1] = {{at.right, at.bottom}, color, {u1, 1}};
    q[2] = {{at.right, at.top}, color, {u1, 0}};
    q[3] = {{at.left, at.top}, color, {u0, 0}};
}

// Half open like SDL_Rect: {2, 3, 8, 6} holds x 2 to 9 and y 3 to 8.
bool Inside(const SDL_Rect& r, int x, int y) { return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h; }

bool SameRects(const std::vector<SDL_Rect>& a, const std::vector<SDL_Rect>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!SDL_RectEquals(&a[i], &b[i])) return false;
    return true;
}

std::string Names(const std::vector<SDL_Rect>& rects) {
    std::string out;
    for (const SDL_Rect& r : rects)
        out += "{" + std::to_string(r.x) + "," + std::to_string(r.y) + "," + std::to_string(r.w) + "," +
               std::to_string(r.h) + "} ";
    return out;
}

// The rectangles found are the rows of an opaque quad that show only opaque texels, inside the clip; drawn over
// two different backgrounds, each of their pixels comes out the same.
TEST(HiddenPixels, AnOpaquePictureReplacesTheRowsShowingOnlyOpaqueTexels) {
    struct Case {
        std::string name;
        int (*alpha)(int, int);
        Box at;
        SDL_Color tint;
        bool mirrored;
        std::optional<SDL_Rect> clip;
        std::vector<SDL_Rect> expected;
    };
    // The targets are 16 x 12 and the picture 8 x 6. At twice the size the translucent texel row
    // fills pixel rows 0 and 1, which leaves {0, 2, 16, 10}. The clip's height of 20 is cut at the
    // surface's bottom: rows 1 to 11. Off the grid, a pixel counts when its centre is inside, so
    // 1.4 to 9.4 takes columns 1 to 8 and 0.6 to 6.6 takes rows 1 to 6.
    const std::vector<Case> cases = {
        {"opaque, one to one", Opaque, {2, 3, 10, 9}, kWhite, false, std::nullopt, {{2, 3, 8, 6}}},
        {"opaque, tinted and mirrored", Opaque, {2, 3, 10, 9}, {90, 200, 10, 255}, true, std::nullopt, {{2, 3, 8, 6}}},
        {"in a translucent colour", Opaque, {2, 3, 10, 9}, {255, 255, 255, 254}, false, std::nullopt, {}},
        {"its top row translucent, twice the size", TopRowTranslucent, {0, 0, 16, 12}, kWhite, false, std::nullopt,
         {{0, 2, 16, 10}}},
        {"a clear column on every row", LeftColumnClear, {0, 0, 16, 12}, kWhite, false, std::nullopt, {}},
        {"speckled", Speckled, {0, 0, 16, 12}, kWhite, false, std::nullopt, {}},
        {"clipped", Opaque, {-4, -3, 20, 15}, kWhite, false, SDL_Rect{3, 1, 5, 20}, {{3, 1, 5, 11}}},
        {"off the pixel grid", Opaque, {1.4f, 0.6f, 9.4f, 6.6f}, kWhite, false, std::nullopt, {{1, 1, 8, 6}}},
    };
    for (const Case& c : cases) {
        const SurfacePtr picture = Picture(8, 6, 11, c.alpha);
        const eng::OpaqueRows rows(*picture);
        SDL_Vertex q[4];
        Quad(q, c.at, c.tint, c.mirrored);
        // The two fills differ in all four channels, so a pixel left undrawn or still see-through
        // comes out different on the two targets.
        SurfacePtr dark = Filled(16, 12, {0, 0, 0, 0}), light = Filled(16, 12, {255, 250, 245, 255});
        eng::SoftwareRaster onDark(dark.get()), onLight(light.get());
        onDark.SetClip(c.clip ? &*c.clip : nullptr);
        onLight.SetClip(c.clip ? &*c.clip : nullptr);
        std::vector<SDL_Rect> found;
        onDark.ReplacedAreas(*picture, rows, q, 4, 1, found);
        EXPECT_TRUE(SameRects(found, c.expected)) << c.name << ": " << Names(found);
        // False would mean the raster left the shape undrawn; the comparison below needs it drawn
        // on both.
        ASSERT_TRUE(onDark.DrawRectangles(*picture, q, 4, kQuadIndices, 6, &rows)) << c.name;
        ASSERT_TRUE(onLight.DrawRectangles(*picture, q, 4, kQuadIndices, 6, &rows)) << c.name;
        for (const SDL_Rect& r : found)
            for (int y = r.y; y < r.y + r.h; ++y)
                for (int x = r.x; x < r.x + r.w; ++x)
                    ASSERT_EQ(std::memcmp(PixelAt(*dark, x, y), PixelAt(*light, x, y), 4), 0)
                        << c.name << ": pixel " << x << "," << y << " shows what was under it";
    }
    // Rectangles smaller than asked for are left out.
    const SurfacePtr picture = Picture(8, 6, 11, Opaque);
    const eng::OpaqueRows rows(*picture);
    SDL_Vertex q[4];
    Quad(q, {2, 3, 10, 9}, kWhite);
    SurfacePtr target = Filled(16, 12, kWhite);
    eng::SoftwareRaster raster(target.get());
    std::vector<SDL_Rect> found;
    // The one candidate is 8 x 6 = 48 pixels, just under the 49 asked for.
    raster.ReplacedAreas(*picture, rows, q, 4, 49, found);
    EXPECT_TRUE(found.empty()) << Names(found);
}

// A frame of an enlarged background, translucent and mirrored pictures and plain shapes, then opaque pictures
// over parts of it: drawn with the pixels those replace left out, the frame is the same byte for byte as drawn in
// full, and before the opaque pictures come, the left-out pixels are untouched.
TEST(HiddenPixels, LeavingOutWhatLaterPicturesReplaceGivesTheSameFrame) {
    struct Cover {
        int (*alpha)(int, int);
        Box at;
        bool mirrored;
    };
    struct Case {
        std::string name;
        std::vector<Cover> covers;
    };
    // The frame is 32 x 24. The gap case leaves column 15 uncovered between the two pictures. With
    // the translucent top row, each of the 5 texel rows is 3.6 pixels high, so pixel rows 1 to 4
    // must still be drawn underneath and only rows 5 to 18 are replaced.
    const std::vector<Case> cases = {
        {"one cover over the middle", {{Opaque, {5, 4, 27, 19}, false}}},
        {"the whole frame", {{Opaque, {-3, -3, 40, 30}, false}}},
        {"two overlapping covers", {{Opaque, {2, 2, 18, 14}, false}, {Opaque, {12, 8, 30, 22}, true}}},
        {"side by side with a gap", {{Opaque, {0, 0, 15, 24}, false}, {Opaque, {16, 0, 32, 24}, false}}},
        {"a cover with a translucent top row", {{TopRowTranslucent, {3, 1, 27, 19}, false}}},
        {"a speckled cover, replacing nothing", {{Speckled, {3, 1, 27, 19}, false}}},
    };
    const SurfacePtr background = Picture(13, 9, 3, Opaque);
    const SurfacePtr sprite = Picture(5, 7, 70, TopRowTranslucent);
    const SurfacePtr glass = Picture(4, 4, 150, Speckled);
    const eng::OpaqueRows backgroundRows(*background), spriteRows(*sprite), glassRows(*glass);
    for (const Case& c : cases) {
        std::vector<SurfacePtr> covers;
        std::vector<eng::OpaqueRows> coverRows;
        for (const Cover& cover : c.covers) {
            // The vector owns the surfaces by pointer, so they stay where they are when it grows,
            // and coverRows[i] keeps describing covers[i].
            covers.push_back(Picture(6, 5, 200, cover.alpha));
            coverRows.emplace_back(*covers.back());
        }
        SurfacePtr full = Filled(32, 24, {1, 2, 3, 255}), skipped = Filled(32, 24, {1, 2, 3, 255});
        eng::SoftwareRaster fullRaster(full.get()), skippedRaster(skipped.get());
        std::vector<SDL_Rect> hidden;
        for (size_t i = 0; i < c.covers.size(); ++i) {
            SDL_Vertex q[4];
            Quad(q, c.covers[i].at, kWhite, c.covers[i].mirrored);
            // All covers are asked about before anything is drawn, with the same quads that are
            // drawn at the end. If the two differed, a left-out pixel could stay unfilled.
            skippedRaster.ReplacedAreas(*covers[i], coverRows[i], q, 4, 1, hidden);
        }
        // What comes before the covers, drawn into both.
        auto underneath = [&](eng::SoftwareRaster& raster) {
            SDL_Vertex q[4];
            // Reaches past every edge of the frame, so each pixel gets background texels under the
            // shapes that follow.
            Quad(q, {-7.5f, -5.2f, 39.1f, 30.3f}, kWhite);
            ASSERT_TRUE(raster.DrawRectangles(*background, q, 4, kQuadIndices, 6, &backgroundRows));
            Quad(q, {6.3f, 2.1f, 21.0f, 22.9f}, kWhite, true);
            ASSERT_TRUE(raster.DrawRectangles(*sprite, q, 4, kQuadIndices, 6, &spriteRows));
            Quad(q, {1, 10, 31, 18}, {200, 220, 255, 180});
            ASSERT_TRUE(raster.DrawRectangles(*glass, q, 4, kQuadIndices, 6, &glassRows));
            const SDL_Vertex triangle[3] = {{{0, 0}, {250, 10, 10, 160}, {}},
                                            {{30, 3}, {250, 10, 10, 160}, {}},
                                            {{9, 23}, {250, 10, 10, 160}, {}}};
            ASSERT_TRUE(raster.DrawTriangles(triangle, 3, nullptr, 3));
        };
        underneath(fullRaster);
        skippedRaster.SetHidden(hidden.data(), static_cast<int>(hidden.size()));
        underneath(skippedRaster);
        // Cleared before the covers are drawn: they land on exactly these pixels, and with the
        // list still set they would be left out too.
        skippedRaster.SetHidden(nullptr, 0);
        // The plain triangle does not leave hidden pixels out; the pictures do.
        bool anyLeftOut = false;
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 32; ++x) {
                bool isHidden = false;
                for (const SDL_Rect& r : hidden) isHidden |= Inside(r, x, y);
                if (!isHidden) {
                    ASSERT_EQ(std::memcmp(PixelAt(*full, x, y), PixelAt(*skipped, x, y), 4), 0)
                        << c.name << ": visible pixel " << x << "," << y << " differs";
                    continue;
                }
                const uint8_t* p = PixelAt(*skipped, x, y);
                // Only the triangle reached it: the background alone would have made it opaque background texels.
                anyLeftOut |= p[0] != PixelAt(*full, x, y)[0] || p[1] != PixelAt(*full, x, y)[1];
            }
        // Equal final frames alone would also come from a raster that ignores the hidden list, so
        // each case with hidden rectangles must show at least one pixel that was really left out,
        // and the speckled case, with none, must show no difference.
        EXPECT_EQ(anyLeftOut, !hidden.empty()) << c.name;
        for (size_t i = 0; i < c.covers.size(); ++i) {
            SDL_Vertex q[4];
            Quad(q, c.covers[i].at, kWhite, c.covers[i].mirrored);
            ASSERT_TRUE(fullRaster.DrawRectangles(*covers[i], q, 4, kQuadIndices, 6, &coverRows[i]));
            ASSERT_TRUE(skippedRaster.DrawRectangles(*covers[i], q, 4, kQuadIndices, 6, &coverRows[i]));
        }
        EXPECT_EQ(std::memcmp(full->pixels, skipped->pixels, static_cast<size_t>(full->pitch) * full->h), 0)
            << c.name << ": the finished frames differ";
    }
}

// Opaque rows copied without blending give what blending them gives, one to one, enlarged and mirrored.
TEST(HiddenPixels, OpaqueRowsCopiedGiveWhatBlendingGives) {
    // In order: 8 x 6 pixels, one per texel; enlarged by uneven factors; left beyond right, so
    // mirrored at three times the width; and off the grid, starting left of the surface.
    const Box places[] = {{1, 1, 9, 7}, {0, 0, 29, 17}, {27, 2, 3, 19}, {-3.7f, 2.2f, 17.9f, 14.6f}};
    const SurfacePtr picture = Picture(8, 6, 40, OddRowsSpotted);
    const eng::OpaqueRows rows(*picture);
    for (const Box& at : places) {
        SurfacePtr copied = Filled(30, 20, {9, 9, 9, 255}), blended = Filled(30, 20, {9, 9, 9, 255});
        eng::SoftwareRaster withRows(copied.get()), without(blended.get());
        SDL_Vertex q[4];
        Quad(q, at, kWhite);
        ASSERT_TRUE(withRows.DrawRectangles(*picture, q, 4, kQuadIndices, 6, &rows));
        // Without the rows the raster is not told which rows are opaque, so this is the blended
        // reference for the line above.
        ASSERT_TRUE(without.DrawRectangles(*picture, q, 4, kQuadIndices, 6));
        EXPECT_EQ(std::memcmp(copied->pixels, blended->pixels, static_cast<size_t>(copied->pitch) * copied->h), 0)
            << at.left << "," << at.top;
    }
}

}  // namespace
