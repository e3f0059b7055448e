// The skeleton stand-in's figures: poses read from animation names and time, and people dressed by their skin.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/FigurePose.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonFigure.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RecordingBackend.h"

namespace {

using eng::FigureGear;
using eng::FigurePose;

// Looks up a pose by animation name and checks what the figure carries and whether it sits. An
// unknown name must still give a pose: standing, with no gear.
TEST(FigurePoseTest, EachKindOfAnimationHasItsOwnPose) {
    struct Case {
        const char* animation;
        FigureGear gear;
        bool sitting;
    };
    // Several names differ only in part: stand_board1 has the board in use while walk_board1 has
    // it carried, and walk1_flag adds a flag to walk1. Matching on the first word alone would mix
    // these up.
    const Case cases[] = {
        {"stand1", FigureGear::None, false},       {"walk1", FigureGear::None, false},
        {"skiing2", FigureGear::Skis, false},      {"skiing_stop1", FigureGear::Skis, false},
        {"boarding3", FigureGear::Board, false},   {"stand_board1", FigureGear::Board, false},
        {"walk_board1", FigureGear::BoardCarried, false},
        {"sit_cable1", FigureGear::None, true},    {"sit_eat", FigureGear::None, true},
        {"horse", FigureGear::None, true},         {"wheel", FigureGear::Tube, true},
        {"walk1_flag", FigureGear::Flag, false},   {"stand2_flag", FigureGear::Flag, false},
        {"no_such_pose", FigureGear::None, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.animation);
        const FigurePose pose = FigurePose::For(c.animation, 0.3f);
        EXPECT_EQ(pose.gear, c.gear);
        EXPECT_EQ(pose.sitting, c.sitting);
    }
    // Sitting thighs lie forward; a skier crouches lower than a stander; a stopping skier leans back.
    EXPECT_GT(FigurePose::For("sit_cable1", 0).frontThigh, 1.2f);
    // The margin of 0.05 asks for a real crouch, not a difference that rounding could produce.
    EXPECT_LT(FigurePose::For("skiing1", 0).hipHeight, FigurePose::For("stand1", 0).hipHeight - 0.05f);
    // Lean is positive forwards and negative backwards, so skiing and stopping must fall on
    // opposite sides of zero.
    EXPECT_GT(FigurePose::For("skiing1", 0).lean, 0.3f);
    EXPECT_LT(FigurePose::For("skiing_stop1", 0).lean, 0);
    // Arms: raised when shouting or changing, forward when handling goods.
    EXPECT_GT(FigurePose::For("shout1", 0).frontUpperArm, 2.0f);
    EXPECT_GT(FigurePose::For("dress1", 0.25f).frontUpperArm, 2.0f);
    EXPECT_GT(FigurePose::For("put1", 0).frontUpperArm, 0.7f);
}

// Samples the walk at 0.25 and 0.75, where the front thigh has swung to opposite sides, so a pose
// that ignored time would fail.
TEST(FigurePoseTest, PosesMoveWithTheAnimationsTime) {
    const FigurePose a = FigurePose::For("walk1", 0.25f), b = FigurePose::For("walk1", 0.75f);
    EXPECT_GT(a.frontThigh, 0.3f);
    EXPECT_LT(b.frontThigh, -0.3f);
    // A negative product means the back arm is on opposite sides at the two times. The lower bound
    // keeps the swing moderate: 0.5 and -0.5 give -0.25 and pass, while 1.2 and -1.2 give -1.44
    // and fail.
    EXPECT_GT(a.backUpperArm * b.backUpperArm, -1.0f);
    EXPECT_LT(a.backUpperArm * b.backUpperArm, 0);
    // Eating lifts the spoon and puts it down again.
    EXPECT_GT(FigurePose::For("sit_eat", 0.25f).frontForearm, FigurePose::For("sit_eat", 0.75f).frontForearm + 1.0f);
    // A whole loop comes back to where it started.
    EXPECT_NEAR(FigurePose::For("boarding1", 0).frontUpperArm, FigurePose::For("boarding1", 1).frontUpperArm, 1e-4);
}

// The shipped guest skeleton drawn by the stand-in at 100 pixels per unit.
class PersonDrawTest : public ::testing::Test {
protected:
    // The engine is started headless, so no window is needed. The two asserts stop a test early if
    // the file does not load as a skeleton or does not name the "person" figure, since Draw
    // dereferences guest.
    void SetUp() override {
        eng::EngineOptions options;
        options.headless = true;
        eng::Engine::Init(options);
        eng::AssetCatalog::SetRoot(SNOWFIELD_SOURCE_ASSETS);
        guest = std::dynamic_pointer_cast<eng::SkeletonData>(eng::Assets::LoadNow("Skeleton/Guest.json"));
        ASSERT_TRUE(guest);
        ASSERT_EQ(guest->figure, "person");
        holder = eng::GameObject::Create("Figure");
        // The orthographic size is half the visible height, so 5 shows 10 units over 1000 pixels,
        // which makes 100 pixels per unit. With an aspect of 1 the same scale holds across the
        // width.
        view.orthographicSize = 5;
        view.aspect = 1;
        view.pixelWidth = view.pixelHeight = 1000;
    }
    void TearDown() override {
        eng::Engine::Shutdown();
        eng::Registry::ResetAll();
    }

    // Draws one figure into a fresh list and returns what the backend recorded. The backend writes
    // through a pointer to that list, so the list is declared first and outlives it. Each call
    // uses the same holder and view, so differences between two results come from the skin,
    // animation or time.
    std::vector<rendertest::Drawn> Draw(const std::string& skin, const std::string& animation, float time) {
        std::vector<rendertest::Drawn> drawn;
        rendertest::RecordingBackend backend(&drawn);
        eng::RenderContext context(backend, view);
        eng::SkeletonMesh mesh{skin, animation, time, 1};
        eng::SkeletonFigure::Draw(context, holder->transform(), *guest, mesh, 1);
        return drawn;
    }
    // Spans everything recorded, in pixels, so a shadow or gear counts as well as the body. For an
    // empty list it gives about -2e9, as lo and hi keep their starting values.
    static float Height(const std::vector<rendertest::Drawn>& drawn) {
        float lo = 1e9f, hi = -1e9f;
        for (const auto& d : drawn) lo = std::min(lo, d.min.y), hi = std::max(hi, d.max.y);
        return hi - lo;
    }
    // Alpha is not compared, and rgb must hold at least three values. The tolerance is below one
    // 8-bit colour step (1/255, about 0.004), so neighbouring colours are still told apart.
    static bool HasColour(const std::vector<rendertest::Drawn>& drawn, const std::vector<float>& rgb) {
        return std::any_of(drawn.begin(), drawn.end(), [&](const rendertest::Drawn& d) {
            return std::abs(d.color.r - rgb[0]) < 1e-3f && std::abs(d.color.g - rgb[1]) < 1e-3f &&
                   std::abs(d.color.b - rgb[2]) < 1e-3f;
        });
    }

    std::shared_ptr<eng::SkeletonData> guest;
    // A raw pointer that the fixture does not delete. Its transform is where Draw places the
    // figure.
    eng::GameObject* holder = nullptr;
    eng::OrthographicView view;
};

// Checks each guest skin for a figure made of many parts, without text, that contains the skin's
// own colour. Heights and a second skin's colours are then compared, so one figure reused for
// everybody would fail.
TEST_F(PersonDrawTest, EveryGuestKindIsAnUnlabelledFigureInItsOwnColours) {
    const auto* adult = guest->FindSkin("CollegeBoy");
    const auto* child = guest->FindSkin("LittleGirl");
    ASSERT_TRUE(adult && child);
    for (const char* kind : {"CollegeBoy", "HighSchoolGirl", "HipHopPoet", "WhiteCollar", "Programmer", "Writer",
                             "Journalist", "MuscleMan", "LittleBoy", "LittleGirl"}) {
        SCOPED_TRACE(kind);
        ASSERT_TRUE(guest->FindSkin(kind));
        auto drawn = Draw(kind, "stand2", 0);
        // A lone box or other simple marker would record only a few shapes, so more than 20 shows
        // that a figure was drawn.
        EXPECT_GT(drawn.size(), 20u);
        EXPECT_TRUE(std::none_of(drawn.begin(), drawn.end(), [](const auto& d) { return d.kind == "text"; }));
        EXPECT_TRUE(HasColour(drawn, guest->FindSkin(kind)->color)) << "the jacket is the skin's colour";
    }
    // A standing adult is about the skeleton's height (100 pixels a unit); a child is smaller.
    EXPECT_NEAR(Height(Draw("CollegeBoy", "stand2", 0)), guest->height * 100, guest->height * 25);
    // The child has to be clearly smaller: if the adult measures 200 pixels, the child must stay
    // under 160.
    EXPECT_LT(Height(Draw("LittleGirl", "stand2", 0)), 0.8f * Height(Draw("CollegeBoy", "stand2", 0)));
    // The college boy's colour must not turn up on another skin, which shows that the colour
    // follows the skin and is not fixed.
    EXPECT_FALSE(HasColour(Draw("HighSchoolGirl", "stand2", 0), adult->color));
}

TEST_F(PersonDrawTest, TheFigureMovesWithTimeAndSitsLowerThanItStands) {
    auto a = Draw("CollegeBoy", "walk1", 0.2f), b = Draw("CollegeBoy", "walk1", 0.6f);
    // The loop below pairs shapes by index, so both lists must have the same length. The assert
    // ends the test before it could read past the shorter one.
    ASSERT_EQ(a.size(), b.size());
    // One shape shifting by more than 2 pixels, 0.02 units at this scale, is enough. Parts that
    // stay still, such as a shadow, do not matter.
    bool moved = false;
    for (size_t i = 0; i < a.size(); ++i)
        moved = moved || std::abs(a[i].min.x - b[i].min.x) > 2 || std::abs(a[i].min.y - b[i].min.y) > 2;
    EXPECT_TRUE(moved);
    EXPECT_LT(Height(Draw("CollegeBoy", "sit_cable1", 0)), 0.85f * Height(Draw("CollegeBoy", "stand2", 0)));
    // Skis reach beyond the shadow the standing figure casts.
    auto ski = Draw("CollegeBoy", "skiing1", 0), stand = Draw("CollegeBoy", "stand2", 0);
    // The horizontal counterpart of Height: the leftmost to the rightmost edge of everything
    // drawn, in pixels.
    auto width = [](const std::vector<rendertest::Drawn>& drawn) {
        float lo = 1e9f, hi = -1e9f;
        for (const auto& d : drawn) lo = std::min(lo, d.min.x), hi = std::max(hi, d.max.x);
        return hi - lo;
    };
    // Skis must add more than 15 pixels, 0.15 units, to the overall width.
    EXPECT_GT(width(ski), width(stand) + 15);
}

}  // namespace
