/*
 * Renders whole frames into a recording backend and checks where screen overlays land among the
 * sprites. A test adds sprites and overlay drawers, calls RenderFrame and reads back the shared
 * drawn list, which the backend fills in drawing order. Every sprite and overlay within a test has
 * its own colour, so a plain list of colours states the expected order.
 */
#include <gtest/gtest.h>

#include "tests/engine/support/HeadlessScreen.h"

#include "RecordingBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/ScreenOverlays.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/WritableTexture.h"

namespace {
using eng::Color;
using rendertest::Drawn;

class ScreenOverlaysTest : public ::testing::Test {
protected:
    void SetUp() override {
        enginetest::StartHeadlessScreen();
        eng::Graphics::Install(std::make_unique<rendertest::RecordingBackend>(&drawn));
    }
    void TearDown() override {
        eng::Engine::Shutdown();
        eng::Registry::ResetAll();
    }

    // The layer name also names the object. Creation order must not matter: the first test adds
    // Top before Game and still expects the Game sprite first.
    void SpriteOn(const std::string& layer, int order, Color color) {
        auto* sprite = eng::GameObject::Create(layer)->AddComponent<eng::SpriteRenderer>();
        sprite->sprite = eng::Sprite::FromTexture(pixels.Apply(), "white");
        sprite->color = color;
        sprite->sortingLayerName = layer;
        sprite->sortingOrder = order;
    }
    // The colour is captured by value because the drawer runs later, in RenderFrame, after Fill
    // has returned. One untextured triangle is enough to leave a geometry entry.
    static eng::ScreenOverlays::Drawer Fill(Color color) {
        return [color](eng::RenderBackend& backend) {
            const eng::Vertex quad[3] = {{{0, 0}, color, {}}, {{1, 0}, color, {}}, {{0, 1}, color, {}}};
            const int indices[3] = {0, 1, 2};
            backend.DrawGeometry(nullptr, quad, 3, indices, 3);
        };
    }
    std::vector<Color> Colours() const {
        std::vector<Color> colours;
        for (const Drawn& d : drawn)
            if (d.kind == "geometry") colours.push_back(d.color);
        return colours;
    }

    std::vector<Drawn> drawn;
    eng::WritableTexture pixels{4, 4, Color::white()};
};

TEST_F(ScreenOverlaysTest, OverlaysDrawAfterTheTopLayerInRegistrationOrderUnclippedAndCanBeRemoved) {
    const Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1}, grey{0.5f, 0.5f, 0.5f, 1};
    const int first = eng::ScreenOverlays::Add(Fill(blue));
    eng::ScreenOverlays::Add(Fill(grey));
    SpriteOn("Top", 1000, green);
    SpriteOn("Game", 0, red);

    eng::Graphics::RenderFrame();
    EXPECT_EQ(Colours(), (std::vector<Color>{red, green, blue, grey}));
    ASSERT_EQ(drawn.size(), 5u);
    // The five entries are red, green, unclip, blue, grey: clipping is lifted once, after the last
    // sprite and before the first overlay.
    EXPECT_EQ(drawn[2].kind, "unclip");

    drawn.clear();
    eng::ScreenOverlays::Remove(first);
    eng::Graphics::RenderFrame();
    EXPECT_EQ(Colours(), (std::vector<Color>{red, green, grey}));
}

TEST_F(ScreenOverlaysTest, WithoutOverlaysTheFrameIsOnlyTheDrawList) {
    SpriteOn("Game", 0, Color::white());
    eng::Graphics::RenderFrame();
    // A single entry also shows that no unclip is issued when there is nothing to overlay.
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].kind, "geometry");
}

}  // namespace
