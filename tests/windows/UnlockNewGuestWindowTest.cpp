/*
 * Opens the new-guest page through the window manager and walks it with taps: the card shows
 * first, one tap brings up the guest's speech bubble, and the next closes the page. An unknown
 * guest id closes it without a tap. The page arrives in a callback, so both tests pass the id to
 * Init there and let frames run before they look.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "game/core/localisation/LocalizationMgr.h"
#include "game/core/windows/WindowPrefabKeyEnum.h"
#include "game/ui/windows/UnlockNewGuestWindow.h"
#include "tests/windows/WindowTestFixture.h"

namespace {

using game::UnlockNewGuestWindow;

class UnlockNewGuestTest : public windows_test::WindowTest {
protected:
    // Null comes back when the load gave no window or its callback has not run within the 0.3
    // seconds.
    UnlockNewGuestWindow* OpenFor(int guestId) {
        UnlockNewGuestWindow* opened = nullptr;
        game::WindowMgr::instance->ShowAsync<UnlockNewGuestWindow>(
            game::WindowPrefabKeyEnum::unlockNewGuestWindow, [&](UnlockNewGuestWindow* w) {
                opened = w;
                if (w) w->Init(guestId);
            });
        Seconds(0.3f);
        return opened;
    }
    // Anywhere on the page: the full-screen mask takes the tap.
    void TapScreen() {
        // Press and release get a frame each, so the touch is down for one frame before it ends.
        eng::Input::PressTouch(0, {600, 200});
        RunFrames(1);
        eng::Input::ReleaseTouch(0, {600, 200});
        RunFrames(1);
    }
};

TEST_F(UnlockNewGuestTest, TheCardShowsTheStoredAgeAndHeightThenTheGuestSpeaksThenThePageCloses) {
    game::LocalizationMgr::Instance().SetLanguage(game::LanguageEnum::en);
    UnlockNewGuestWindow* w = OpenFor(60004);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->name->text, "Programmer");
    EXPECT_EQ(w->age->text, "30");
    EXPECT_EQ(w->height->text, "172");
    EXPECT_EQ(w->level->text, "Loves food") << "only the trait is translated";
    EXPECT_EQ(w->descText->text, game::LocalizationMgr::GetText("guest_intro_60004"));
    EXPECT_FALSE(w->sayBottomImage->gameObject().activeSelf());

    TapScreen();
    EXPECT_TRUE(w->IsSaying());
    EXPECT_TRUE(w->sayBottomImage->gameObject().activeSelf());
    EXPECT_EQ(w->sayText->text, game::LocalizationMgr::GetText("guest_unlock_60004"));
    eng::Transform* root = &w->transform();
    EXPECT_EQ(root->GetChild(root->childCount() - 1), &w->sayBottomImage->transform()) << "the bubble on top";

    // Taken before the second tap: closing destroys the object, and `w` must not be used after
    // that, while the Ref can still be asked and turns false.
    eng::Ref<eng::GameObject> object(&w->gameObject());
    TapScreen();
    Seconds(0.1f);
    EXPECT_FALSE(object);
}

TEST_F(UnlockNewGuestTest, AnUnknownGuestClosesThePage) {
    eng::Ref<eng::GameObject> object;
    // OpenFor does not fit here: Init closes the page, so a raw pointer could not be asked
    // afterwards. The Ref is filled before Init runs.
    game::WindowMgr::instance->ShowAsync<UnlockNewGuestWindow>(game::WindowPrefabKeyEnum::unlockNewGuestWindow,
                                                               [&object](UnlockNewGuestWindow* w) {
                                                                   ASSERT_NE(w, nullptr);
                                                                   object = &w->gameObject();
                                                                   w->Init(69999);
                                                               });
    Seconds(0.3f);
    EXPECT_FALSE(object) << "closed";
    EXPECT_EQ(game::WindowMgr::instance->GetCurShowingWindowNum(), 0);
}

}  // namespace
