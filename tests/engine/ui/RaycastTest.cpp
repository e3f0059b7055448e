#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerListener.h"
#include "UiFixture.h"

namespace {
using eng::Vector2;

class RaycastTest : public uitest::UiFixture {};

TEST_F(RaycastTest, TopMostTargetByDrawOrderWins) {
    ImageAt("Back", &canvas->transform(), {0, 0}, {200, 200});
    ImageAt("Front", &canvas->transform(), {50, 0}, {100, 100});
    auto* ignored = ImageAt("NotATarget", &canvas->transform(), {0, 0}, {40, 40});
    ignored->raycastTarget = false;
    EXPECT_EQ(TopHit({0, 0}), "Front");  // later sibling draws on top
    EXPECT_EQ(TopHit({-80, 0}), "Back");
    EXPECT_EQ(TopHit({300, 0}), "");
    EXPECT_FALSE(eng::EventSystem::IsPointOverUI(Screen({300, 0})));

    // A nested canvas that sorts higher wins although it comes first in the hierarchy.
    auto* nested = Element("Nested", &canvas->transform(), {0, 0}, {750, 1334});
    nested->SetAsFirstSibling();
    auto* nestedCanvas = nested->gameObject().AddComponent<eng::Canvas>();
    nestedCanvas->overrideSorting = true;
    nestedCanvas->sortingLayerName = "UI";
    nestedCanvas->sortingOrder = 5;
    ImageAt("Lifted", nested, {-80, 0}, {20, 20});
    EXPECT_EQ(TopHit({-80, 0}), "Lifted");

    // A canvas on a higher layer beats any order on a lower one; a canvas without a ray caster takes no part.
    auto* top = MakeCanvas("TopCanvas", "Top", -100);
    ImageAt("OnTop", &top->transform(), {0, 0}, {10, 10});
    auto* silent = MakeCanvas("Silent", "Top", 100, false);
    ImageAt("Unseen", &silent->transform(), {0, 0}, {10, 10});
    EXPECT_EQ(TopHit({0, 0}), "OnTop");
}

TEST_F(RaycastTest, FullScreenImageAndCanvasGroupsBlock) {
    int clicks = 0;
    auto* button = ImageAt("Button", &canvas->transform(), {0, 0}, {100, 100})->gameObject().AddComponent<eng::Button>();
    button->onClick.AddListener([&] { ++clicks; });
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);

    // A transparent full-screen lock above swallows the tap.
    auto* lock = ImageAt("Lock", &canvas->transform(), {0, 0}, {750, 1334});
    lock->color = eng::Color::clear();
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(TopHit({0, 0}), "Lock");

    // Letting the lock's group pass ray casts uncovers the button; a group that is not interactable disables it.
    auto* lockGroup = lock->gameObject().AddComponent<eng::CanvasGroup>();
    lockGroup->blocksRaycasts = false;
    Tap({0, 0});
    EXPECT_EQ(clicks, 2);
    button->gameObject().AddComponent<eng::CanvasGroup>()->interactable = false;
    Tap({0, 0});
    EXPECT_EQ(clicks, 2);
}

TEST_F(RaycastTest, ClickThroughAWorldSpaceCanvas) {
    // A ring over a building: 3 by 2 world units at (2, 1), 100 UI units per world unit.
    auto* ring = eng::GameObject::CreateWith<eng::RectTransform>("Ring");
    auto* rt = static_cast<eng::RectTransform*>(&ring->transform());
    rt->SetSizeDelta({300, 200});
    rt->SetLocalScale({0.01f, 0.01f, 0.01f});
    rt->SetPosition({2, 1, 0});
    auto* worldCanvas = ring->AddComponent<eng::Canvas>();
    worldCanvas->renderMode = eng::RenderMode::WorldSpace;
    worldCanvas->sortingLayerName = "UI";
    ring->AddComponent<eng::GraphicRaycaster>();
    auto* bottom = ImageAt("Bottom", rt, {0, 0}, {300, 200});
    bottom->color = eng::Color::clear();
    std::vector<std::string> got;
    auto* listener = bottom->gameObject().AddComponent<eng::PointerListener>();
    listener->onPointerDown.Add(eng::Delegate<eng::PointerEventData&>::Static("down", [&](eng::PointerEventData&) { got.push_back("down"); }));
    listener->onPointerClick.Add(eng::Delegate<eng::PointerEventData&>::Static("click", [&](eng::PointerEventData&) { got.push_back("click"); }));

    // World (2, 1) is screen (375 + 200, 667 + 100); the canvas point is that minus the screen centre.
    Tap({200, 100});
    EXPECT_EQ(got, (std::vector<std::string>{"down", "click"}));
    // Pan the camera: the ring stays in the world, so the same screen point misses it now.
    camera->transform().SetPosition({4, 0, -10});
    got.clear();
    Tap({200, 100});
    EXPECT_TRUE(got.empty());
    Tap({-200, 100});
    EXPECT_EQ(got, (std::vector<std::string>{"down", "click"}));
}

}  // namespace
