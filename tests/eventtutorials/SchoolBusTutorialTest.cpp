#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "game/core/util/StrUtil.h"
#include "game/core/windows/MainPageOccupyMgr.h"
#include "game/features/events/SchoolGuestMgr.h"
#include "game/features/events/schoolbus/SchoolBus.h"
#include "game/features/events/schoolbus/SchoolGuestAdWindow.h"
#include "game/state/handlers/SchoolGuestDataHandler.h"
#include "game/ui/TopBar.h"
#include "tests/eventtutorials/EventTutorialFixture.h"

namespace eventtutorials_test {
namespace {

using Strings = std::vector<std::string>;

// The school-bus tutorial on the shipped game: experience 63 -> 64 unlocks the bus.
class SchoolBusTutorialTest : public EventTutorialTest {
protected:
    // The lowest and highest screen row (pixels) an interface rectangle covers.
    static std::pair<float, float> Rows(eng::GameObject& element) {
        auto* rect = dynamic_cast<eng::RectTransform*>(&element.transform());
        if (!rect) return {0, 0};
        eng::Vector3 corners[4];
        rect->GetWorldCorners(corners);
        return {OnScreen(corners[0]).y, OnScreen(corners[1]).y};
    }
};

TEST_P(SchoolBusTutorialTest, TheBusComesAtOnceIsTappedForThePlayerAndTheFreeBusIsTaken) {
    BootBefore("schoolBus", 63);
    game::SchoolGuestMgr& school = game::SchoolGuestMgr::Instance();
    GainExp(1);
    ASSERT_TRUE(WaitForWord(Text("tutorialSchoolBus1"), 8));
    game::SchoolBus* bus = school.GetBus();
    ASSERT_NE(bus, nullptr);
    EXPECT_NEAR(bus->transform().position().x, -12.6f, 1e-3);
    EXPECT_NEAR(bus->transform().position().y, -25.6f, 1e-3);
    TapScreen();

    const std::string word2 = game::StrUtil::ReplacePlaceHolder(Text("tutorialSchoolBus2"), "40");
    ASSERT_TRUE(WaitForWord(word2, 5));
    EXPECT_NE(Word().find("40"), std::string::npos);
    EXPECT_TRUE(FingerShown());
    // The finger points at the bus where the player sees it.
    RunFrames(2);
    const eng::Vector2 finger = OnScreen(Overlay().finger.Get()->transform().position());
    const eng::Vector2 drawnBus = OnScreen(bus->transform().position());
    EXPECT_LT((finger - drawnBus).Magnitude(), 2) << finger.x << ", " << finger.y << " vs " << drawnBus.x << ", "
                                                  << drawnBus.y;
    // The bus waits at the park's lower edge: the word stays on the screen, clear of the bus and of the line
    // inviting the tap.
    const auto word = Rows(*Overlay().wordContainer.Get());
    const auto hint = Rows(Overlay().clickToContinueText.Get()->gameObject());
    EXPECT_TRUE(Overlay().clickToContinueText.Get()->gameObject().activeInHierarchy());
    EXPECT_GE(word.first, 0);
    EXPECT_LE(word.second, 1334);
    EXPECT_TRUE(word.first > hint.second || word.second < hint.first)
        << "word rows " << word.first << "-" << word.second << ", hint rows " << hint.first << "-" << hint.second;
    EXPECT_TRUE(drawnBus.y < word.first || drawnBus.y > word.second) << "the word covers the bus at row " << drawnBus.y;
    Picture("schoolbus-bus");
    TapScreen();
    EXPECT_FALSE(FingerShown());
    // Another window opening meanwhile does not move the tutorial on.
    game::WindowMgr::instance->windowOpenEvent.Invoke(&game::TopBar::instance->gameObject());
    EXPECT_FALSE(FingerShown());
    EXPECT_EQ(Overlay().LiftedCount(), 0u);

    ASSERT_TRUE(RunUntil([] { return FingerShown(); }, 5));
    auto* window = Showing<game::SchoolGuestAdWindow>();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(Overlay().LiftedCount(), 1u);
    Picture("schoolbus-offer");
    EXPECT_FALSE(game::SchoolGuestDataHandler::Instance().IsFreeSchoolGuestUsed());
    TapOn(window->freeButton.Get()->gameObject());

    EXPECT_TRUE(game::SchoolGuestDataHandler::Instance().IsFreeSchoolGuestUsed());
    EXPECT_TRUE(reports->events.empty());
    EXPECT_EQ(reports->sdk, (Strings{"start", "complete 13 schoolBus"}));
    EXPECT_EQ(std::count(Passed().begin(), Passed().end(), "schoolBus"), 1);
    EXPECT_FALSE(Running());
    EXPECT_EQ(Overlay().LiftedCount(), 0u);
    // The regular cooldown starts once the bus has let its children out and left.
    EXPECT_FALSE(school.IsCountingDown());
    ASSERT_TRUE(RunUntil([&] { return school.IsCountingDown(); }, 40));
    EXPECT_EQ(school.GetBus(), nullptr);
}

// The offer goes some other way while the tutorial holds its free button above the mask: the button goes back into
// the window and with it, a tap where it stood reaches nothing of the window that is gone, and the tutorial ends
// there, giving the page back.
TEST_P(SchoolBusTutorialTest, ATapOnTheLiftedFreeButtonOfAnOfferThatWentDoesNothing) {
    BootBefore("schoolBus", 63);
    GainExp(1);
    ASSERT_TRUE(WaitForWord(Text("tutorialSchoolBus1"), 8));
    TapScreen();
    ASSERT_TRUE(WaitForWord(game::StrUtil::ReplacePlaceHolder(Text("tutorialSchoolBus2"), "40"), 5));
    TapScreen();
    ASSERT_TRUE(RunUntil([] { return FingerShown(); }, 5));
    const eng::Ref<game::SchoolGuestAdWindow> window(Showing<game::SchoolGuestAdWindow>());
    ASSERT_NE(window.Get(), nullptr);
    ASSERT_EQ(Overlay().LiftedCount(), 1u);
    const eng::Ref<eng::Button> free = window->freeButton;

    const eng::Vector2 freeAt = OnScreen(free->transform().position());

    window->Close();
    ASSERT_TRUE(RunUntil([&] { return window.Get() == nullptr; }, 5));
    if (eng::Button* lifted = free.Get()) TapOn(lifted->gameObject());
    RunFrames(5);
    EXPECT_FALSE(game::SchoolGuestDataHandler::Instance().IsFreeSchoolGuestUsed());
    EXPECT_EQ(free.Get(), nullptr) << "the free button went with its window";
    EXPECT_EQ(Overlay().LiftedCount(), 0u);
    EXPECT_TRUE(Logged("tutorial schoolBus: the offer closed before its free bus was taken; it ends here"));
    EXPECT_FALSE(Running());
    EXPECT_FALSE(game::MainPageOccupyMgr::Instance().IsMainPageOccupy());
    EXPECT_FALSE(Overlay().IsMaskShown());
    EXPECT_FALSE(FingerShown());
    EXPECT_EQ(reports->sdk, (Strings{"start", "complete 13 schoolBus"}));
    EXPECT_EQ(std::count(Passed().begin(), Passed().end(), "schoolBus"), 1);
    Picture("schoolbus-offer-gone");
    // The player's next tap where the button stood takes nothing, and the page is theirs again.
    TapScreen(freeAt);
    EXPECT_FALSE(game::SchoolGuestDataHandler::Instance().IsFreeSchoolGuestUsed());
}

EVENT_TUTORIAL_LANGUAGES(SchoolBusTutorialTest);

}  // namespace
}  // namespace eventtutorials_test
