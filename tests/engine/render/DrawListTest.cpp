/*
 * Checks the parts that decide what is drawn over what and where it lands, without any backend.
 * DrawList is given keys in mixed order and must return its entries from back to front, using the
 * layer numbers that SortingLayers assigns by name. OrthographicView is tested by converting
 * points between world, screen and viewport and back, in portrait and in landscape.
 */
#include <gtest/gtest.h>

#include "engine/render/DrawList.h"
#include "engine/render/OrthographicView.h"
#include "engine/render/SortingLayers.h"

namespace {

// Draws nothing; the name is there to tell the entries apart once sorted.
struct Named : eng::Drawable {
    explicit Named(std::string n) : name(std::move(n)) {}
    void Draw(eng::RenderContext&) const override {}
    std::string name;
};

TEST(DrawList, SortsByLayerThenOrderThenDepthThenHierarchy) {
    // IndexOf returns an optional, so dereferencing it here requires names that are known layers.
    auto layer = [](const char* name) { return *eng::SortingLayers::IndexOf(name); };
    // Added in hierarchy order.
    struct Case {
        const char* name;
        // Layer index, order within the layer, then depth. The greater depth is drawn first, so
        // depth 5 comes before -1 at the same order.
        eng::DrawKey key;
    } cases[] = {
        {"top", {layer("Top"), -100, 0}},
        {"ui", {layer("UI"), 0, 0}},
        {"gameFront", {layer("Game"), 50, 0}},
        {"gameBackFar", {layer("Game"), -1234, 5}},
        {"gameBackNear", {layer("Game"), -1234, -1}},
        {"tieFirst", {layer("Game"), 0, 0}},
        {"bottom", {layer("GameSceneBottom"), 999, 0}},
        {"tieSecond", {layer("Game"), 0, 0}},
        {"uiEffect", {layer("UIEffect"), -5, 0}},
        {"sceneTop", {layer("GameSceneTop"), 0, 0}},
    };
    std::vector<Named> items;
    items.reserve(std::size(cases));
    eng::DrawList list;
    for (const auto& c : cases) items.emplace_back(c.name);
    // The list keeps pointers, so they are taken once the vector is full and can no longer move
    // its items.
    for (size_t i = 0; i < items.size(); ++i) list.Add(cases[i].key, &items[i]);
    list.Sort();
    std::vector<std::string> drawn;
    for (const auto& entry : list.Entries()) drawn.push_back(static_cast<const Named*>(entry.drawable)->name);
    // The layer outweighs the order: bottom comes first despite 999 and top last despite -100. The
    // two ties have equal keys and keep the order in which they were added.
    EXPECT_EQ(drawn, (std::vector<std::string>{"bottom", "gameBackFar", "gameBackNear", "tieFirst", "tieSecond",
                                               "gameFront", "sceneTop", "ui", "uiEffect", "top"}));
}

TEST(SortingLayers, DeclarationOrderAndUnknownNames) {
    EXPECT_EQ(eng::SortingLayers::IndexOf("GameSceneBottom"), 0);
    EXPECT_EQ(eng::SortingLayers::IndexOf("GameSceneTop1"), 4);
    EXPECT_EQ(eng::SortingLayers::IndexOf("Top"), 7);
    EXPECT_FALSE(eng::SortingLayers::IndexOf("Default").has_value());
    // IndexOf reports an unknown name as empty, while IndexOrGame puts it on the Game layer.
    EXPECT_EQ(eng::SortingLayers::IndexOrGame("Default"), eng::SortingLayers::kGame);
}

TEST(OrthographicView, WorldScreenViewportRoundTripsAtTwoAspects) {
    for (auto [w, h] : {std::pair{750.0f, 1334.0f}, std::pair{1334.0f, 750.0f}}) {
        eng::OrthographicView view;
        view.position = {3, -2, -10};
        view.aspect = w / h;
        // Dividing by the aspect fixes the width instead of the height: 1.5 x 750 / 200 = 5.625 is
        // the half width, and the half height is about 10.0 in portrait and 3.16 in landscape.
        view.orthographicSize = 1.5f * 750 / view.aspect / 200;
        view.pixelWidth = w;
        view.pixelHeight = h;
        // The camera's position is the centre of the screen; the view's corners are its edges.
        eng::Vector3 centre = view.WorldToScreen({3, -2, 0});
        EXPECT_NEAR(centre.x, w / 2, 1e-3);
        EXPECT_NEAR(centre.y, h / 2, 1e-3);
        // Screen z is the distance in front of the camera: 0 - (-10) = 10.
        EXPECT_NEAR(centre.z, 10, 1e-5);
        EXPECT_NEAR(view.HalfWidth(), 5.625f, 1e-4);  // 1.5 x 3.75 whatever the shape
        eng::Vector3 corner = view.ViewportToWorld({1, 1, 10});
        EXPECT_NEAR(corner.x, 3 + view.HalfWidth(), 1e-4);
        EXPECT_NEAR(corner.y, -2 + view.HalfHeight(), 1e-4);
        EXPECT_NEAR(corner.z, 0, 1e-5);
        // The second point has z 1 and so a depth of 11, which shows that depth survives the round
        // trip as well.
        for (eng::Vector3 p : {eng::Vector3{0, 0, 0}, eng::Vector3{-18.75f, 32.35f, 1}, eng::Vector3{7.1f, -3.3f, 0}}) {
            eng::Vector3 back = view.ScreenToWorld(view.WorldToScreen(p));
            EXPECT_NEAR(back.x, p.x, 1e-3);
            EXPECT_NEAR(back.y, p.y, 1e-3);
            EXPECT_NEAR(back.z, p.z, 1e-4);
            eng::Vector3 viaViewport = view.ViewportToWorld(view.WorldToViewport(p));
            EXPECT_NEAR(viaViewport.x, p.x, 1e-3);
        }
        eng::Vector3 screen{100, 200, 10};
        eng::Vector3 again = view.WorldToScreen(view.ScreenToWorld(screen));
        // The tolerance is wider because this error is in pixels, and a world unit spans about 67
        // of them in portrait and 119 in landscape.
        EXPECT_NEAR(again.x, 100, 1e-2);
        EXPECT_NEAR(again.y, 200, 1e-2);
    }
}

}  // namespace
