#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Mask.h"
#include "engine/ui/WritableTexture.h"
#include "UiFixture.h"

namespace {
using eng::Color;

// Records the colour of each piece of geometry in drawing order.
class Recorder : public eng::RenderBackend {
public:
    std::vector<Color>* drawn;
    explicit Recorder(std::vector<Color>* out) : drawn(out) {}
    void BeginFrame(Color) override {}
    void EndFrame() override {}
    void DrawGeometry(const eng::Texture*, const eng::Vertex* v, int n, const int*, int) override {
        if (n > 0) drawn->push_back(v[0].color);
    }
    void DrawText(const std::string&, int, const eng::Vertex (&)[4]) override {}
    eng::Vector2 MeasureText(const std::string& s, int size) override { return ApproximateTextSize(s, size); }
    void SetClipRect(const std::optional<eng::PixelRect>&) override {}
    bool SaveScreenshot(const std::string&) override { return false; }
};

class DrawOrderTest : public uitest::UiFixture {};

TEST_F(DrawOrderTest, SpriteLiftedToUIEffectDrawsAboveTheUIMaskAndBelowTheTopCanvas) {
    const Color red{1, 0, 0, 1}, yellow{1, 1, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1};
    auto* mask = ImageAt("Mask", &canvas->transform(), {0, 0}, {750, 1334});
    mask->color = red;
    mask->gameObject().AddComponent<eng::Mask>();
    ImageAt("UnderMask", &mask->transform(), {0, 0}, {100, 100})->color = yellow;

    // A scene sprite placed under the UI canvas but lifted to "UIEffect" (it comes first in the hierarchy).
    auto* effect = eng::GameObject::Create("Effect", &canvas->transform());
    effect->transform().SetAsFirstSibling();
    auto* sprite = effect->AddComponent<eng::SpriteRenderer>();
    eng::WritableTexture pixels(4, 4, Color::white());
    sprite->sprite = eng::Sprite::FromTexture(pixels.Apply(), "white");
    sprite->color = green;
    sprite->sortingLayerName = "UIEffect";

    auto* top = MakeCanvas("TopCanvas", "Top", -5);
    ImageAt("TopImage", &top->transform(), {0, 0}, {10, 10})->color = blue;

    std::vector<Color> drawn;
    eng::Graphics::Install(std::make_unique<Recorder>(&drawn));
    eng::Graphics::RenderFrame();
    EXPECT_EQ(drawn, (std::vector<Color>{red, yellow, green, blue}));
    // Three entries: the two canvases and the sprite; the UI canvas's images are not entries of their own.
    EXPECT_EQ(eng::Graphics::LastDrawList().Entries().size(), 3u);
}

}  // namespace
