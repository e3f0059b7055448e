/*
 * Checks small UI widgets one at a time on a bare test canvas, without booting the game. Each
 * widget test builds its elements in code, drives them by touches or direct calls and reads back
 * pixels, colours, scales or rect sizes; the number formatting test needs no canvas at all. Tweens
 * advance by hand through the tween manager, so the button test decides exactly how far an
 * animation has run before it looks.
 */
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/WritableTexture.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "game/ui/AnimBtn.h"
#include "game/ui/Btn2AnimBtnConverter.h"
#include "game/ui/EraseHandler.h"
#include "game/ui/MathDeal.h"
#include "game/ui/TextAndBottomBoardFitter.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

struct Scratch {
    game::EraseHandler* handler = nullptr;
};

class WidgetsTest : public uitest::UiFixture {
protected:
    // A scratch-off image of 40 x 40 opaque pixels at the canvas centre, one pixel per canvas unit, without the
    // random rough edge.
    Scratch MakeScratch(int brush, float width = 40) {
        // A width above 40 leaves strips without pixels at both sides: at 200 the rect spans -100
        // to 100 while the texture stays at -20 to 20.
        auto* rt = Element("Scratch", &canvas->transform(), {0, 0}, {width, 40});
        auto* raw = rt->gameObject().AddComponent<eng::RawImage>();
        eng::WritableTexture pixels(40, 40, eng::Color::white());
        raw->SetPixels(pixels);
        Scratch s;
        s.handler = rt->gameObject().AddComponent<game::EraseHandler>();
        s.handler->brushRadius = brush;
        s.handler->odd = 0;
        return s;
    }
};

TEST_F(WidgetsTest, ScratchOffFinishesOnceByLiftsOrByShare) {
    struct Case {
        int touches;
        float percent;
        int brush;
        float at;          // canvas x of each touch
        int lifts;
        bool finished;
        const char* why;
    };
    // Brush 3 erases 29 of 1600 pixels, under 2 percent, so those cases depend on lifts alone.
    // Brush 40 at the centre reaches past the corners, about 28 units away, and clears everything
    // in one touch. At x = 80 the same brush reaches back to 40, still short of the texture's edge
    // at 20.
    for (const Case c : {Case{3, 0.5f, 3, 0, 3, true, "three lifts finish it with little erased"},
                         Case{3, 0.5f, 3, 0, 2, false, "two lifts of three, little erased"},
                         Case{10, 0.5f, 40, 0, 1, true, "the share finishes it without the lifts"},
                         Case{1, 0.5f, 40, 0, 1, true, "one lift reaching both limits"},
                         Case{2, 0.5f, 40, 80, 2, true, "touches outside the texture count but erase nothing"}}) {
        // The image is wider than its texture, so a touch can land on it outside the pixels.
        Scratch s = MakeScratch(c.brush, 200);
        int completes = 0;
        s.handler->Init(c.touches, c.percent, [&completes] { ++completes; });
        for (int i = 0; i < c.lifts; ++i) {
            Press({c.at, 0});
            Release({c.at, 0});
        }
        EXPECT_EQ(s.handler->IsFinish(), c.finished) << c.why;
        // The count matters as much as the state: when one lift reaches both limits, the callback
        // must still run once.
        EXPECT_EQ(completes, c.finished ? 1 : 0) << c.why;
        if (c.at != 0) {
            EXPECT_FLOAT_EQ(s.handler->ErasedShare(), 0) << c.why;
        }
        // Once finished, touches change nothing.
        const float share = s.handler->ErasedShare();
        Press({0, 0});
        Release({0, 0});
        if (c.finished) {
            EXPECT_EQ(completes, 1) << c.why;
            EXPECT_FLOAT_EQ(s.handler->ErasedShare(), share) << c.why;
        }
        // The next case puts its image at the same place, so this one has to go first or it could
        // take the touches. It also ends the handler before the counter its callback refers to
        // goes out of scope.
        eng::Object::DestroyImmediate(&s.handler->gameObject());
    }
}

TEST_F(WidgetsTest, ScratchOffErasesADiscAroundTheFinger) {
    Scratch s = MakeScratch(3);
    // Five touches and a 0.9 share keep the image unfinished, so nothing but the disc itself
    // affects the pixels.
    s.handler->Init(5, 0.9f, nullptr);
    s.handler->EraseAtLocal({0, 0});
    const eng::WritableTexture& t = *s.handler->Texture();
    // Local (0, 0) is pixel (20, 20). A pixel is erased when dx² + dy² is at most 9: (22, 22)
    // gives 8 and goes, (23, 22) gives 13 and stays. That makes 29 pixels in all.
    EXPECT_EQ(t.GetAlpha(20, 20), 0);
    EXPECT_EQ(t.GetAlpha(23, 20), 0);
    EXPECT_EQ(t.GetAlpha(22, 22), 0);
    EXPECT_EQ(t.GetAlpha(23, 22), 255) << "outside the radius";
    EXPECT_EQ(t.GetAlpha(24, 20), 255);
    EXPECT_NEAR(s.handler->ErasedShare(), 29.0f / 1600, 1e-6);
}

TEST_F(WidgetsTest, AnAnimatedButtonClicksDarkensWhilePressedAndBounces) {
    auto* image = ImageAt("Button", &canvas->transform(), {0, 0}, {100, 100});
    image->color = {1, 0.5f, 0.25f, 1};
    auto* plain = image->gameObject().AddComponent<eng::Button>();
    plain->targetGraphic = eng::Ref<eng::Graphic>(image);
    int clicks = 0;
    plain->onClick.AddListener([&clicks] { ++clicks; });
    // The call swaps the plain button for the animated one. The listener is added before it, so
    // the later click count proves that listeners are carried over; the old pointer is not used
    // from here on.
    image->gameObject().AddComponent<game::Btn2AnimBtnConverter>()->ToLocalizationTextUtil();
    auto* anim = image->gameObject().GetComponent<game::AnimBtn>();
    ASSERT_NE(anim, nullptr);
    EXPECT_EQ(image->gameObject().GetComponent<eng::Button>(), anim) << "the plain button is gone";
    Press({0, 0});
    eng::TweenManager::Update(0.2f, 0.2f);
    // Pressing multiplies the colour channels by 0.8, so green goes from 0.5 to 0.4, while alpha
    // stays at 1.
    EXPECT_NEAR(image->color.r, 0.8f, 1e-4);
    EXPECT_NEAR(image->color.g, 0.4f, 1e-4);
    EXPECT_FLOAT_EQ(image->color.a, 1);
    Release({0, 0});
    EXPECT_EQ(clicks, 1) << "the listeners came along";
    eng::TweenManager::Update(0.07f, 0.07f);
    // Releasing shrinks the button to 0.8 within 0.07 s; the next 0.2 s bring back both its size
    // and its colour.
    EXPECT_NEAR(image->transform().localScale().x, 0.8f, 1e-3);
    eng::TweenManager::Update(0.2f, 0.2f);
    EXPECT_NEAR(image->color.r, 1, 1e-4);
    EXPECT_NEAR(image->transform().localScale().x, 1, 1e-3);
}

TEST(MathDealTest, HalvesGoToTheEvenNeighbour) {
    struct Case {
        float f;
        const char* text;
    };
    for (const Case c : {Case{2.5f, "2"}, Case{3.5f, "4"}, Case{2.4f, "2"}, Case{2.6f, "3"}, Case{-1.5f, "-2"},
                         Case{0, "0"}})
        EXPECT_EQ(game::MathDeal::MathRoundToString(c.f), c.text) << c.f;
    // As a float this literal is 3 itself, because neighbouring floats there lie about 2.4e-7
    // apart; the check is that a whole number shows no decimals.
    EXPECT_EQ(game::MathDeal::HideZeroToString(3.0000001f), "3");
    EXPECT_EQ(game::MathDeal::HideZeroToString(2.25f), "2.25");
}

// A text whose preferred height is fixed, as a laid-out paragraph would give it.
class TallText : public eng::Text {
public:
    float preferredHeight() const override { return 120; }
};

TEST_F(WidgetsTest, TheBoardFramesItsTextWithPaddingAndAMinimum) {
    auto* board = Element("Board", &canvas->transform(), {0, 0}, {10, 10});
    auto* textRect = Element("Text", board, {0, 0}, {300, 20});
    auto* fitter = board->gameObject().AddComponent<game::TextAndBottomBoardFitter>();
    fitter->text = eng::Ref<eng::Text>(textRect->gameObject().AddComponent<TallText>());
    fitter->paddingX = 40;
    fitter->paddingY = 30;
    fitter->minHeight = 150;
    fitter->Fit();
    // Padding is added once per axis, not per side: 300 + 40 = 340. The minimum applies to the
    // text height before padding, so max(120, 150) + 30 = 180, and with a minimum of 50 it is 120
    // + 30 = 150. The text's own rect takes the preferred 120 either way.
    EXPECT_FLOAT_EQ(board->rect().width, 340);
    EXPECT_FLOAT_EQ(board->rect().height, 180);
    EXPECT_FLOAT_EQ(textRect->rect().height, 120);
    fitter->minHeight = 50;
    fitter->Fit();
    EXPECT_FLOAT_EQ(board->rect().height, 150);
}

}  // namespace
