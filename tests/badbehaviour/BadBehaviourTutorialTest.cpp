#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "game/core/events/EventMgr.h"
#include "game/core/util/StrUtil.h"
#include "game/effects/ReducePraiseValueTextEffect.h"
#include "game/guests/Guest.h"
#include "game/guests/GuestGenMgr.h"
#include "game/guests/behaviours/GuestBehaviourMainCtrl.h"
#include "game/guests/badbehaviour/BadBehaviourMarkerRef.h"
#include "game/guests/badbehaviour/BadBehaviourObj.h"
#include "game/guests/bubbles/GuestBubbleForBadBehaviour.h"
#include "game/core/windows/MainPageOccupyMgr.h"
#include "game/park/camera/CameraFocusMgr.h"
#include "game/park/scene/GameSceneObjMgr.h"
#include "game/park/zones/mailbox/DeviceMailBox.h"
#include "game/state/rules/PraiseDataHandler.h"
#include "game/ui/ProfitDialog.h"
#include "game/tutorial/seams/TutorialBadBehaviourUnwired.h"
#include "game/ui/windows/CongratulateGainPraiseWindow.h"
#include "tests/eventtutorials/EventTutorialFixture.h"

namespace badbehaviour_test {
namespace {

using eventtutorials_test::EventTutorialTest;
using eventtutorials_test::LanguageName;
using tutorial_test::Language;
using Strings = std::vector<std::string>;

// The bad-behaviour tutorial on the shipped game, brought on by experience 53 -> 54 with every other tutorial
// passed, and played by taps.
class BadBehaviourTutorialTest : public EventTutorialTest {
protected:
    static std::string BadWord(int n) { return Text("tutorialBadBehaviour_word" + std::to_string(n)); }
    static game::BadBehaviourObj* Marker() {
        for (game::BadBehaviourObj* m : eng::GameObject::FindObjectsOfType<game::BadBehaviourObj>())
            if (m->behaviorEnum == game::GuestBehaviorEnum::Fall) return m;
        return nullptr;
    }
    static game::Guest* FallenGuest() {
        game::BadBehaviourObj* marker = Marker();
        return marker ? marker->GetBindingGuest() : nullptr;
    }
    // The lifted copy of the exclamation mark.
    static eng::GameObject* FakeMark() {
        eng::GameObject* container = Overlay().fixSortingOrderUIContainer.Get();
        for (size_t i = 0; container && i < container->transform().childCount(); ++i) {
            eng::GameObject& child = container->transform().GetChild(i)->gameObject();
            if (child.name().find("ExclamationMarks") != std::string::npos) return &child;
        }
        return nullptr;
    }
    // The picture of the bubble over the fallen guest.
    static std::string SosBubbleImage() {
        game::Guest* guest = FallenGuest();
        using Bubble = game::GuestBubbleForBadBehaviour;
        for (Bubble* b : eng::GameObject::FindObjectsOfType<Bubble>())
            if (guest && b->transform().parent() == &guest->transform() && b->sprite && b->sprite->sprite &&
                !b->sprite->sprite->IsPlaceholder())
                return b->sprite->sprite->name;
        return "";
    }
    static std::string TutorialPraiseNumber() {
        using Effect = game::ReducePraiseValueTextEffect;
        for (Effect* e : eng::GameObject::FindObjectsOfType<Effect>())
            if (eng::GameObject* text = e->textForTutorial.Get())
                for (eng::Text* t : text->GetComponentsInChildren<eng::Text>(true)) return t->text;
        return "";
    }
    // A tap at an offset (in screen pixels) from where the fallen guest stands.
    void TapNearGuest(eng::Vector2 offset) {
        game::Guest* guest = FallenGuest();
        if (!guest) return;
        const eng::Vector3 s = eng::Camera::main()->WorldToScreenPoint(guest->GetPosition());
        TapScreen({s.x + offset.x, s.y + offset.y});
    }
    // Guests in the park on the tutorial's fall step.
    static int FallenGuests() {
        int n = 0;
        for (game::Guest* g : game::GuestGenMgr::instance->GetAllGuestInScene())
            if (g->guestBehaviourMainCtrl &&
                g->guestBehaviourMainCtrl->curBehaviour == game::GuestBehaviorEnum::TutorialBadBehaviour)
                ++n;
        return n;
    }
    static float Zoom() { return game::CameraFocusMgr::instance->GetCurOrzSize(); }
};

TEST_P(BadBehaviourTutorialTest, AFallenGuestIsHelpedUpThePraiseBarShownAndTheMailboxPraiseCollected) {
    BootBefore("badBehaviour", 53);
    const float zoomAtStart = Zoom();
    int completions = 0;
    game::EventMgr::Instance().badBehaviourTutorialComplete.AddListener(
        game::PlainEvent::Listener::Lambda(game::TutorialMgr::instance, "test", [&completions] { ++completions; }));
    GainExp(1);

    // Word 1 over the lifted stand-in mark; the guest lies on the slope with an "Sos" bubble.
    ASSERT_TRUE(WaitForWord(BadWord(1), 8));
    EXPECT_TRUE(RunUntil([] { return FakeMark() != nullptr && SosBubbleImage() == "Sos"; }, 3)) << SosBubbleImage();
    ASSERT_NE(FakeMark(), nullptr);
    ASSERT_NE(FallenGuest(), nullptr);
    EXPECT_TRUE(FingerShown());
    EXPECT_TRUE(Running());
    Picture("badbehaviour-1-mark");
    // The mask holds everything but the mark.
    TapScreen({375, 300});
    EXPECT_EQ(Word(), BadWord(1));
    TapOn(*FakeMark());
    EXPECT_FALSE(WordShown());
    EXPECT_EQ(FakeMark(), nullptr);

    ASSERT_TRUE(WaitForWord(BadWord(2), 3));
    Picture("badbehaviour-2-fallen");
    TapScreen();
    // The loss a fall costs, shown once for the tutorial.
    ASSERT_TRUE(WaitForWord(BadWord(3), 2));
    EXPECT_EQ(TutorialPraiseNumber(), "-3");
    EXPECT_TRUE(FingerShown());
    Picture("badbehaviour-3-loss");
    TapScreen();

    // Only the hole over the guest lets taps through: each tap inside fills a tenth of the bar.
    ASSERT_EQ(Word(), BadWord(3));
    game::BadBehaviourObj* marker = Marker();
    ASSERT_NE(marker, nullptr);
    Picture("badbehaviour-4-hole");
    const float before = marker->GetProgress();
    for (const eng::Vector2 outside : {eng::Vector2{160, 0}, eng::Vector2{0, 160}, eng::Vector2{-160, -160}})
        TapNearGuest(outside);
    EXPECT_LT(marker->GetProgress() - before, 0.02f);
    const float beforeTap = marker->GetProgress();
    TapNearGuest({0, 10});
    EXPECT_NEAR(marker->GetProgress() - beforeTap, 0.1f, 0.02f);
    const game::BadBehaviourMarkerRef held(marker);
    for (int i = 0; i < 12 && held.Get(); ++i) TapNearGuest({0, 10});
    EXPECT_FALSE(held.Get());
    ASSERT_TRUE(WaitForWord(BadWord(4), 3));
    Picture("badbehaviour-5-up");
    TapScreen();

    // The praise bar and its profit popup, with the highest profit percent as a whole number.
    const std::string word5 = game::StrUtil::ReplacePlaceHolder(BadWord(5), "120");
    ASSERT_TRUE(WaitForWord(word5, 2));
    EXPECT_EQ(Overlay().LiftedCount(), 1u);
    Picture("badbehaviour-6-bar");
    TapScreen();
    ASSERT_TRUE(WaitForWord(BadWord(6), 2));
    ASSERT_NE(game::ProfitDialog::instance, nullptr);
    Picture("badbehaviour-7-popup");
    TapScreen();
    ASSERT_TRUE(WaitForWord(BadWord(7), 2));
    EXPECT_TRUE(RunUntil([] { return game::ProfitDialog::instance == nullptr; }, 1));
    Picture("badbehaviour-8-keep");
    TapScreen();

    // The mailbox holds 100 praise; its tap collects them into the congratulation window.
    ASSERT_TRUE(WaitForWord(BadWord(8), 8));
    EXPECT_GT(std::abs(Zoom() - zoomAtStart), 1) << "the mailbox is shown at its own zoom";
    EXPECT_EQ(FallenGuest(), nullptr);
    EXPECT_TRUE(game::DeviceMailBox::instance->CanClick()) << "its bubble is out";
    Picture("badbehaviour-9-mailbox");
    const float praise = game::PraiseDataHandler::Instance().GetPraiseValue();
    TapScreen();
    ASSERT_TRUE(RunUntil([] { return Showing<game::CongratulateGainPraiseWindow>() != nullptr; }, 3));
    auto* window = Showing<game::CongratulateGainPraiseWindow>();
    Seconds(0.5f);
    EXPECT_NE(window->addPraiseValueText.Get()->text.find("100"), std::string::npos);
    EXPECT_FLOAT_EQ(game::PraiseDataHandler::Instance().GetMailBoxPraiseValueStorage(), 0);
    EXPECT_GT(game::PraiseDataHandler::Instance().GetPraiseValue(), praise);
    Picture("badbehaviour-10-collected");
    TapOn(window->closeMaskBtn.Get()->gameObject());

    const std::string word9 = game::StrUtil::ReplacePlaceHolder(BadWord(9), "120");
    ASSERT_TRUE(WaitForWord(word9, 5));
    Picture("badbehaviour-11-praise");
    TapScreen();
    ASSERT_TRUE(WaitForWord(BadWord(10), 2));
    Picture("badbehaviour-12-end");
    TapScreen();

    EXPECT_FALSE(Running());
    EXPECT_EQ(std::count(Passed().begin(), Passed().end(), "badBehaviour"), 1);
    EXPECT_EQ(reports->sdk, (Strings{"start", "complete 5 badBehaviour"}));
    Strings steps;
    for (int i = 1; i <= 11; ++i) steps.push_back("TutorialBadBehaviour" + std::to_string(i));
    EXPECT_EQ(reports->events, steps);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(game::DeviceMailBox::instance->canGeneratePraiseValue);
    EXPECT_EQ(Overlay().LiftedCount(), 0u);
    EXPECT_TRUE(RunUntil([&] { return std::abs(Zoom() - zoomAtStart) < 1e-3f; }, 3)) << Zoom() << " vs " << zoomAtStart;
}

// Tapping the lifted praise bar, where the finger points, goes on as the catcher's tap does: its own button opens
// the popup once, and the tutorial lifts it with word 6.
TEST_P(BadBehaviourTutorialTest, ATapOnTheLiftedPraiseBarGoesOnToItsPopup) {
    BootBefore("badBehaviour", 53);
    GainExp(1);
    ASSERT_TRUE(WaitForWord(BadWord(1), 8));
    ASSERT_TRUE(RunUntil([] { return FakeMark() != nullptr; }, 3));
    TapOn(*FakeMark());
    ASSERT_TRUE(WaitForWord(BadWord(2), 3));
    TapScreen();
    ASSERT_TRUE(WaitForWord(BadWord(3), 2));
    TapScreen();
    const game::BadBehaviourMarkerRef held(Marker());
    for (int i = 0; i < 14 && held.Get(); ++i) TapNearGuest({0, 10});
    ASSERT_TRUE(WaitForWord(BadWord(4), 3));
    TapScreen();
    ASSERT_TRUE(WaitForWord(game::StrUtil::ReplacePlaceHolder(BadWord(5), "120"), 2));

    eng::GameObject* bar = game::TutorialSeams::Get<game::ITutorialPraiseBar>().PraiseBar();
    ASSERT_NE(bar, nullptr);
    TapOn(*bar);
    ASSERT_TRUE(WaitForWord(BadWord(6), 2));
    EXPECT_EQ(eng::GameObject::FindObjectsOfType<game::ProfitDialog>().size(), 1u);
    EXPECT_FALSE(FingerShown());
    Picture("badbehaviour-bar-tapped");
    TapScreen();
    ASSERT_TRUE(WaitForWord(BadWord(7), 2));
    EXPECT_TRUE(RunUntil([] { return game::ProfitDialog::instance == nullptr; }, 1));
    const Strings expected = {"TutorialBadBehaviour1", "TutorialBadBehaviour2", "TutorialBadBehaviour3",
                              "TutorialBadBehaviour4", "TutorialBadBehaviour5", "TutorialBadBehaviour6"};
    EXPECT_EQ(reports->events, expected);
}

// A guest generator that makes nobody.
class NoFallenGuest : public game::TutorialBadBehaviourUnwired {
public:
    eng::GameObject* GenOneGuestForBadBehaviourTutorial() override { return nullptr; }
};

// A fall that cannot be staged (no guest on its fall step, no marker for it) is given up at its start: the guest
// goes, the main page and the hard-tutorial flag are free, the key stays unpassed and nothing waits on the player.
TEST_P(BadBehaviourTutorialTest, AFallThatCannotBeStagedIsAbandonedUnrecorded) {
    struct Case {
        const char* what;
        const char* error;
    };
    // The fake generator of the second case stays installed.
    const Case cases[] = {{"no marker", "bad behaviour tutorial error, the fallen guest has no marker"},
                          {"no guest", "bad behaviour tutorial error, bad fall behaviour is null"}};
    BootBefore("badBehaviour", 53);
    auto& events = game::EventMgr::Instance();
    int ends = 0;
    events.tutorialEnd.AddListener(
        game::PlainEvent::Listener::Lambda(game::TutorialMgr::instance, "ends", [&ends] { ++ends; }));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        lines.clear();
        ends = 0;
        game::GameSceneObjMgr* factory = game::GameSceneObjMgr::instance;
        if (std::string(c.what) == "no guest")
            game::TutorialSeams::Install<game::ITutorialMisbehaviour>(std::make_shared<NoFallenGuest>());
        else
            game::GameSceneObjMgr::instance = nullptr;
        game::TutorialMgr::instance->StartTutorial("badBehaviour", nullptr);
        game::GameSceneObjMgr::instance = factory;
        RunFrames(2);
        EXPECT_TRUE(Logged(c.error));
        EXPECT_TRUE(Logged("tutorial badBehaviour abandoned; it is not recorded as passed"));
        EXPECT_FALSE(Running());
        EXPECT_EQ(ends, 1);
        EXPECT_FALSE(game::MainPageOccupyMgr::Instance().IsMainPageOccupy());
        EXPECT_EQ(std::count(Passed().begin(), Passed().end(), "badBehaviour"), 0);
        EXPECT_FALSE(WordShown());
        EXPECT_FALSE(Overlay().IsMaskShown());
        EXPECT_EQ(Marker(), nullptr);
        EXPECT_EQ(FallenGuests(), 0);
    }
}

EVENT_TUTORIAL_LANGUAGES(BadBehaviourTutorialTest);

}  // namespace
}  // namespace badbehaviour_test
