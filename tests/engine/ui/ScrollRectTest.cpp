#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "UiFixture.h"

namespace {
using eng::Vector2;

// A 200x200 viewport at the canvas centre with a 200x1000 content whose top is at the viewport's top, and a
// button row at the top of the content.
class ScrollRectTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        auto* viewport = Element("Viewport", &canvas->transform(), {0, 0}, {200, 200});
        viewport->gameObject().AddComponent<eng::RectMask2D>();
        viewport->gameObject().AddComponent<eng::Image>();  // catches drags between rows
        content = Element("Content", viewport, {0, 0}, {200, 1000});
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 1000});
        content->SetAnchoredPosition({0, 0});
        auto* row = ImageAt("Row", content, {0, -50}, {200, 100});
        auto* rowRt = row->rectTransform();
        rowRt->SetAnchors({0.5f, 1}, {0.5f, 1});
        rowRt->SetAnchoredPosition({0, -50});
        button = row->gameObject().AddComponent<eng::Button>();
        button->onClick.AddListener([this] { ++clicks; });
        auto* below = ImageAt("FarRow", content, {0, 0}, {200, 100});
        below->rectTransform()->SetAnchors({0.5f, 1}, {0.5f, 1});
        below->rectTransform()->SetAnchoredPosition({0, -450});  // outside the viewport
        scroll = viewport->gameObject().AddComponent<eng::ScrollRect>();
        scroll->content = content;
        scroll->viewport = viewport;
        scroll->horizontal = false;
        scroll->movementType = eng::MovementType::Clamped;
    }
    void Frame() {
        eng::Time::unscaledDeltaTime = 1.0f / 45;
        scroll->LateUpdate();
    }
    eng::RectTransform* content = nullptr;
    eng::ScrollRect* scroll = nullptr;
    eng::Button* button = nullptr;
    int clicks = 0;
};

TEST_F(ScrollRectTest, DragScrollsTheContentAndCancelsTheClickUnderIt) {
    Tap({0, 50});
    EXPECT_EQ(clicks, 1);

    Press({0, 50});
    MoveTo({0, 60});  // the 10-pixel threshold: the drag begins here
    MoveTo({0, 410});
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 350);
    Release({0, 410});
    EXPECT_EQ(clicks, 1);  // the drag took the press from the button

    // The first row now stands above the viewport, which clips it away from ray casts; the far row has come in.
    EXPECT_EQ(TopHit({0, 400}), "");
    EXPECT_EQ(TopHit({0, 0}), "FarRow");

    // Clamped: dragging past the bottom end stops at it.
    Press({0, 0});
    MoveTo({0, 20});
    MoveTo({0, 2000});
    Release({0, 2000});
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 800);
}

TEST_F(ScrollRectTest, InertiaGlidesOnAndThePositionCanBeSetDirectly) {
    Press({0, 0});
    for (int y = 20; y <= 200; y += 20) {
        MoveTo({0, static_cast<float>(y)});
        Frame();
    }
    Release({0, 200});
    float released = content->anchoredPosition().y;
    EXPECT_GT(scroll->velocity().y, 0);
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_GT(content->anchoredPosition().y, released);
    for (int i = 0; i < 600; ++i) Frame();
    EXPECT_EQ(scroll->velocity(), Vector2{});

    scroll->SetNormalizedPosition({0, 1});  // top
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0);
    content->SetAnchoredPosition({0, 5000});  // placed by hand past the end: clamped in the next frame
    Frame();
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 800);
    EXPECT_NEAR(scroll->normalizedPosition().y, 0, 1e-5);
}

}  // namespace
