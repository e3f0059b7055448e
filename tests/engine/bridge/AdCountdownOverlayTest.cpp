/*
 * Checks the countdown shown over a rewarded ad at three levels: the caption text, the recorded
 * draw calls and real pixels. The overlay draws from the showing state held by the RewardedAds
 * singleton, which tests set directly with BeginShowing or by loading and showing an ad.
 * RecordFrame turns one rendered frame into a list of draws, while the last test renders offscreen
 * and reads the saved image back.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <chrono>
#include <future>

#include "../render/RecordingBackend.h"
#include "tests/engine/support/HeadlessScreen.h"
#include "engine/bridge/AdCountdownOverlay.h"
#include "engine/bridge/RewardedAd.h"
#include "engine/bridge/RewardedAds.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/sdl/SdlBackend.h"

namespace {
using namespace std::chrono_literals;
using rendertest::Drawn;

class AdCountdownOverlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        // White gives the offscreen test a known colour beneath the veil: 255 x 0.4 = 102.
        enginetest::StartHeadlessScreen()->backgroundColor = {1, 1, 1, 1};
        eng::AdCountdownOverlay::Install();
    }
    void TearDown() override {
        eng::Graphics::Install(nullptr);
        eng::Engine::Shutdown();
        eng::Registry::ResetAll();
    }
    // What the frame drew; lifting the clip draws nothing, so it is left out.
    std::vector<Drawn> RecordFrame() {
        std::vector<Drawn> drawn;
        // The backend writes into the local vector through this pointer, so it is taken out again
        // before the function returns.
        eng::Graphics::Install(std::make_unique<rendertest::RecordingBackend>(&drawn));
        eng::Graphics::RenderFrame();
        eng::Graphics::Install(nullptr);
        std::erase_if(drawn, [](const Drawn& d) { return d.kind == "unclip"; });
        return drawn;
    }
    // Its address serves as the key for BeginShowing; the value is not used, and no ad object is
    // needed.
    const int adKey = 0;
};

TEST_F(AdCountdownOverlayTest, CaptionCountsWholeSecondsRoundedUp) {
    // Rounding up has a floor of one: 2.01 gives 3, exactly 3.0 stays 3, and 0.0 still reads 1.
    const std::vector<std::pair<double, std::string>> cases = {
        {3.0, "AD 3"}, {2.01, "AD 3"}, {1.0, "AD 1"}, {0.2, "AD 1"}, {0.0, "AD 1"}, {12.5, "AD 13"}};
    for (const auto& [seconds, caption] : cases) EXPECT_EQ(eng::AdCountdownOverlay::Caption(seconds), caption) << seconds;
}

TEST_F(AdCountdownOverlayTest, AShowingAdDimsTheScreenUnderACentredCountdownPanel) {
    eng::RewardedAds::Instance().BeginShowing(&adKey, 2.5);
    const auto drawn = RecordFrame();
    // The list is in drawing order, so the veil lies under the panel and the panel under the text.
    ASSERT_EQ(drawn.size(), 3u);

    const Drawn& veil = drawn[0];
    EXPECT_EQ(veil.kind, "geometry");
    EXPECT_EQ(veil.min, (eng::Vector2{0, 0}));
    EXPECT_EQ(veil.max, (eng::Vector2{750, 1334}));
    EXPECT_GT(veil.color.a, 0.3f);
    EXPECT_LT(veil.color.a, 1.0f);

    const Drawn& panel = drawn[1];
    const Drawn& text = drawn[2];
    EXPECT_EQ(panel.kind, "geometry");
    EXPECT_EQ(text.kind, "text");
    EXPECT_EQ(text.text, "AD 3");
    for (const Drawn* d : {&panel, &text}) {
        // The middle of each box has to be the middle of the screen: 750 / 2 = 375 across and 1334
        // / 2 = 667 down.
        EXPECT_FLOAT_EQ((d->min.x + d->max.x) / 2, 375) << d->kind;
        EXPECT_FLOAT_EQ((d->min.y + d->max.y) / 2, 667) << d->kind;
    }
    EXPECT_LT(panel.min.x, text.min.x);
    EXPECT_LT(panel.min.y, text.min.y);
}

TEST_F(AdCountdownOverlayTest, ARealAdIsCountedDownWhileShowingAndNothingIsDrawnBeforeOrAfter) {
    eng::AdTimings t;
    t.load = 0.01;
    t.open = 0.01;
    t.watch = 0.3;
    t.close = 0.01;
    eng::RewardedAds::Instance().SetTimings(t);
    // Declared before the ad so that they outlive it, since the callbacks hold them by reference.
    // Each callback may come only once, because a second set_value would throw.
    std::promise<void> loaded, closed;
    eng::RewardedAd::Callbacks callbacks;
    callbacks.loaded = [&] { loaded.set_value(); };
    callbacks.closed = [&] { closed.set_value(); };
    eng::RewardedAd ad("unit");
    ad.SetCallbacks(callbacks);
    ad.Load();
    ASSERT_EQ(loaded.get_future().wait_for(10s), std::future_status::ready);
    EXPECT_TRUE(RecordFrame().empty());

    ad.Show();
    const auto showing = RecordFrame();
    ASSERT_FALSE(showing.empty());
    // The whole showing takes about 0.01 + 0.3 + 0.01 = 0.32 seconds, which rounds up to 1. The
    // frame has to be recorded within that time.
    EXPECT_EQ(showing.back().text, "AD 1");

    ASSERT_EQ(closed.get_future().wait_for(10s), std::future_status::ready);
    EXPECT_TRUE(RecordFrame().empty());
}

// A real offscreen frame: the game is dimmed at the edge, the panel is dark and the caption shows in white.
TEST_F(AdCountdownOverlayTest, OffscreenFrameShowsTheCountdownOverTheGame) {
    auto backend = eng::SdlBackend::CreateOffscreen(750, 1334);
    ASSERT_TRUE(backend);
    eng::Graphics::Install(std::move(backend));
    eng::RewardedAds::Instance().BeginShowing(&adKey, 2.5);
    eng::Graphics::RenderFrame();
    const std::string path = ::testing::TempDir() + "ad_countdown.png";
    ASSERT_TRUE(eng::Graphics::SaveScreenshot(path));

    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_TRUE(loaded);
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_TRUE(shot);
    auto pixel = [shot](int x, int y) {
        // Rows are stepped by pitch, which may exceed width x 4 when they are padded. RGBA32 fixes
        // the byte order as red, green, blue, alpha on any platform.
        const auto* row = static_cast<const Uint8*>(shot->pixels) + y * shot->pitch;
        return std::array<int, 3>{row[x * 4], row[x * 4 + 1], row[x * 4 + 2]};
    };
    auto corner = pixel(5, 5);
    for (int c : corner) EXPECT_NEAR(c, 102, 6);  // white under a 60 % black veil
    // 70 pixels above the centre the panel's own colour is expected: dark, with more blue than
    // red.
    auto panelEdge = pixel(375, 667 - 70);
    EXPECT_LT(panelEdge[0], 60);
    EXPECT_GT(panelEdge[2], panelEdge[0]);
    // Counts bright pixels in a 200 x 80 window around the centre. A minimum count, unlike an
    // exact image, tolerates small differences in how the glyphs are rasterised.
    int white = 0;
    for (int y = 627; y < 707; ++y)
        for (int x = 275; x < 475; ++x)
            if (pixel(x, y)[0] > 220) ++white;
    EXPECT_GT(white, 200);
    SDL_FreeSurface(shot);
}

}  // namespace
