// Sprites drawn from vector images: the size they are rasterised at, their sidecar, the cache and the fallbacks.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/Assets.h"
#include "engine/assets/SpriteRasterCache.h"
#include "engine/assets/SpriteSidecar.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"

namespace {

namespace fs = std::filesystem;

// A 200 × 100 image: red left half, blue right half.
const char* kTwoHalves =
    "<svg xmlns='http://www.w3.org/2000/svg' width='200' height='100' viewBox='0 0 20 10'>"
    "<rect x='0' y='0' width='10' height='10' fill='#ff0000'/><rect x='10' y='0' width='10' height='10' "
    "fill='#0000ff'/></svg>";

// Every test writes its own images and sidecars into a temporary asset root, loads them through
// Sprite and reads back sizes, pixels and logged errors. Screen size, log listener and registry
// are shared state, so SetUp sets them and TearDown undoes them.
class SvgSpriteTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("snowfield_svg_" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "Texture");
        eng::AssetCatalog::SetRoot(root_.string());
        // At this size images are rasterised at the size they declare, which is what most expected
        // numbers here rest on. The small-screen test sets another size after this.
        eng::Screen::SetSize(750, 1334);
        // Keeps only lines of level Error and above, so warnings do not upset the tests that
        // expect no errors. The lambda holds this, so it must be removed before the fixture is
        // gone.
        token_ = eng::Log::AddListener([this](const std::string& text, const std::string&, eng::LogLevel level) {
            if (level >= eng::LogLevel::Error) errors.push_back(text);
        });
    }
    void TearDown() override {
        // Removed first, so nothing logged during the rest of the teardown reaches the fixture.
        eng::Log::RemoveListener(token_);
        eng::Registry::ResetAll();
        // The screen size outlives the test, so it is put back for whichever test runs next.
        eng::Screen::SetSize(eng::Screen::kDefaultWidth, eng::Screen::kDefaultHeight);
        fs::remove_all(root_);
    }

    void Write(const std::string& address, const std::string& text) {
        std::ofstream(root_ / address, std::ios::binary) << text;
    }

    // The colour at (x, y) from the top-left of the sprite's texture.
    static SDL_Color PixelAt(const eng::Sprite& sprite, int x, int y) {
        // Works only for surfaces of four bytes per pixel and does not check x and y against the
        // size.
        SDL_Surface* s = sprite.texture->Surface();
        // Rows may be padded, so the row offset uses the pitch, not the width times four. The sum
        // is done on byte pointers, and only the result is read as a 32-bit pixel.
        Uint32 value = *reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4);
        SDL_Color c;
        // Decodes through the surface's own format, so the result does not depend on the order in
        // which the channels are stored.
        SDL_GetRGBA(value, s->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    }

    std::vector<std::string> errors;
    fs::path root_;

private:
    int token_ = 0;
};

// The size comes from the width and height attributes, 200 by 100, and not from the 20 by 10
// viewBox. At 100 pixels per unit that makes 2 by 1 world units.
TEST_F(SvgSpriteTest, APngAddressIsServedByTheSvgOfTheSameNameAtItsDeclaredSizeOnTheReferenceScreen) {
    Write("Texture/halves.svg", kTwoHalves);
    auto sprite = eng::Sprite::Load("Texture/halves.png");
    ASSERT_FALSE(sprite->IsPlaceholder());
    EXPECT_EQ(sprite->texture->Width(), 200);
    EXPECT_EQ(sprite->texture->Height(), 100);
    EXPECT_NEAR(sprite->Size().x, 2.0f, 1e-4);
    EXPECT_NEAR(sprite->Size().y, 1.0f, 1e-4);
    // Both points lie in the middle of their half, well away from the edge at x = 100 where the
    // colours could blend.
    SDL_Color left = PixelAt(*sprite, 50, 50), right = PixelAt(*sprite, 150, 50);
    EXPECT_EQ(left.r, 255);
    EXPECT_EQ(left.b, 0);
    EXPECT_EQ(right.b, 255);
    EXPECT_EQ(right.r, 0);
    EXPECT_EQ(eng::Sprite::ServingAddress("Texture/halves.png"), "Texture/halves.svg");
    EXPECT_TRUE(errors.empty());
}

// A 375 by 667 screen is half the reference size, so the 200 by 100 image is rasterised at 100 by
// 50. Everything measured in pixels has to be halved with it, or the sprite would change size in
// the world.
TEST_F(SvgSpriteTest, OnASmallerScreenTheImageIsDrawnSmallerButKeepsItsWorldSizeAndSidecar) {
    Write("Texture/panel.svg", kTwoHalves);
    Write("Texture/panel.svg.json", R"({"pivot": [0.5, 0], "border": [20, 10, 30, 40], "pixelsPerUnit": 50})");
    eng::Screen::SetSize(375, 667);
    auto sprite = eng::Sprite::Load("Texture/panel.png");
    ASSERT_FALSE(sprite->IsPlaceholder());
    EXPECT_EQ(sprite->texture->Width(), 100);
    EXPECT_EQ(sprite->texture->Height(), 50);
    // 200 declared pixels at 50 per unit: 4 units, whatever the screen.
    EXPECT_NEAR(sprite->Size().x, 4.0f, 1e-4);
    // The sidecar's 50 is halved along with the texture: 100 pixels at 25 per unit are still 4
    // units. The pivot is a fraction of the image and stays as written.
    EXPECT_NEAR(sprite->pixelsPerUnit, 25.0f, 1e-4);
    EXPECT_FLOAT_EQ(sprite->pivot.x, 0.5f);
    EXPECT_FLOAT_EQ(sprite->pivot.y, 0.0f);
    // Borders follow the texture's pixels.
    EXPECT_FLOAT_EQ(sprite->border.left, 10);
    // The sidecar lists left, bottom, right, top, so [20, 10, 30, 40] becomes 10, 5, 15, 20 at
    // half scale.
    EXPECT_FLOAT_EQ(sprite->border.bottom, 5);
    EXPECT_FLOAT_EQ(sprite->border.right, 15);
    EXPECT_FLOAT_EQ(sprite->border.top, 20);
}

// Counts real rasterisations to show that the cache is keyed by address and size: asking again for
// 40 by 20 shares the texture, while 80 by 40 needs a new one.
TEST_F(SvgSpriteTest, EachAddressAndSizeIsRasterisedOnce) {
    Write("Texture/halves.svg", kTwoHalves);
    // The counter is read first and compared by difference, so rasterisations done earlier in the
    // process do not matter.
    const int before = eng::SpriteRasterCache::Rasterizations();
    auto a = eng::Sprite::LoadSized("Texture/halves.png", 40, 20);
    auto b = eng::Sprite::LoadSized("Texture/halves.png", 40, 20);
    EXPECT_EQ(a->texture, b->texture);
    EXPECT_EQ(eng::SpriteRasterCache::Rasterizations(), before + 1);
    auto c = eng::Sprite::LoadSized("Texture/halves.png", 80, 40);
    EXPECT_EQ(c->texture->Width(), 80);
    EXPECT_NE(c->texture, a->texture);
    EXPECT_NEAR(c->Size().x, 2.0f, 1e-4) << "a sized copy keeps the declared world size";
    EXPECT_EQ(eng::SpriteRasterCache::Rasterizations(), before + 2);
    // Loading through the asset cache draws at the shown size once, however often it is asked for.
    eng::Assets::LoadNow("Texture/halves.png");
    eng::Assets::LoadNow("Texture/halves.png");
    EXPECT_EQ(eng::SpriteRasterCache::Rasterizations(), before + 3);
    // Four bytes per pixel for each of the three sizes: 3200 + 12800 + 80000 = 96000. The total is
    // exact, so the cache must hold all three and nothing left from another test.
    EXPECT_EQ(eng::SpriteRasterCache::Bytes(), size_t{40 * 20 * 4 + 80 * 40 * 4 + 200 * 100 * 4});
}

// The PNG is 8 by 4 and green while the SVG is 200 by 100 and red and blue, so width and colour
// both tell which file was used.
TEST_F(SvgSpriteTest, APngStillLoadsAndWinsOverAnSvgOfTheSameName) {
    SDL_Surface* green = SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(green, nullptr, SDL_MapRGBA(green->format, 0, 255, 0, 255));
    ASSERT_EQ(IMG_SavePNG(green, (root_ / "Texture/halves.png").c_str()), 0);
    SDL_FreeSurface(green);
    Write("Texture/halves.svg", kTwoHalves);
    // The sidecar belongs to the file that serves the address, so it is named after the PNG here.
    // It sets only the pivot, and pixelsPerUnit keeps its default.
    Write("Texture/halves.png.json", R"({"pivot": [0, 1]})");
    auto sprite = eng::Sprite::Load("Texture/halves.png");
    ASSERT_FALSE(sprite->IsPlaceholder());
    EXPECT_EQ(sprite->texture->Width(), 8);
    EXPECT_EQ(PixelAt(*sprite, 2, 2).g, 255);
    EXPECT_FLOAT_EQ(sprite->pivot.y, 1.0f);
    EXPECT_FLOAT_EQ(sprite->pixelsPerUnit, eng::Sprite::kDefaultPixelsPerUnit);
}

TEST_F(SvgSpriteTest, MissingOrBrokenFilesGiveThePlaceholderOrDefaultsWithAnErrorLine) {
    EXPECT_TRUE(eng::Sprite::Load("Texture/nothing.png")->IsPlaceholder());
    EXPECT_EQ(eng::Sprite::ServingAddress("Texture/nothing.png"), "");
    EXPECT_TRUE(errors.empty()) << "a missing file is the placeholder, not an error";

    // With neither width, height nor viewBox there is no size to rasterise at, so loading gives
    // the placeholder.
    Write("Texture/nosize.svg", "<svg xmlns='http://www.w3.org/2000/svg'><rect width='5' height='5'/></svg>");
    EXPECT_TRUE(eng::Sprite::Load("Texture/nosize.png")->IsPlaceholder());
    Write("Texture/notsvg.svg", "hello");
    EXPECT_TRUE(eng::Sprite::Load("Texture/notsvg.png")->IsPlaceholder());

    Write("Texture/halves.svg", kTwoHalves);
    // A border needs four numbers. The faulty sidecar costs only its own settings: the image still
    // loads, with a border of zero.
    Write("Texture/halves.svg.json", R"({"border": [1, 2, 3]})");
    auto sprite = eng::Sprite::Load("Texture/halves.png");
    ASSERT_FALSE(sprite->IsPlaceholder());
    EXPECT_FLOAT_EQ(sprite->border.left, 0);
    // Asserted before back() is called, which is undefined on an empty vector.
    ASSERT_FALSE(errors.empty());
    // Only the latest error is examined, as the broken images above may have logged their own. It
    // has to name the sidecar, not the image.
    EXPECT_NE(errors.back().find("Texture/halves.svg.json"), std::string::npos);
}

// Each member is optional, so an empty object is valid and leaves all three unset. That differs
// from a rejected text, which gives no sidecar at all and an error message.
TEST(SpriteSidecarTest, ParsesEachMemberAndRejectsBadOnes) {
    std::string error;
    auto full = eng::SpriteSidecar::Parse(R"({"pivot":[0.25,0.75],"border":[1,2,3,4],"pixelsPerUnit":64})", error);
    ASSERT_TRUE(full);
    EXPECT_FLOAT_EQ(full->pivot->x, 0.25f);
    EXPECT_FLOAT_EQ(full->border->top, 4);
    EXPECT_FLOAT_EQ(*full->pixelsPerUnit, 64);
    auto empty = eng::SpriteSidecar::Parse("{}", error);
    ASSERT_TRUE(empty);
    EXPECT_FALSE(empty->pivot || empty->border || empty->pixelsPerUnit);
    // In order: a root that is no object, broken JSON, too few pivot numbers, pivot entries that
    // are not numbers, a negative border, a zero scale, and a scale given as text.
    for (const char* bad : {"[]", "{", R"({"pivot":[1]})", R"({"pivot":["a","b"]})", R"({"border":[1,2,3,-4]})",
                            R"({"pixelsPerUnit":0})", R"({"pixelsPerUnit":"100"})"}) {
        SCOPED_TRACE(bad);
        // Cleared for each case, so a message from the previous one cannot satisfy the check
        // below.
        error.clear();
        EXPECT_FALSE(eng::SpriteSidecar::Parse(bad, error));
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
