/*
 * Follows one emoji and one word bubble through two uses in a booted park, comparing pointers to
 * prove that both uses got the same object. The park is emptied first, so the guests the tests
 * place are the ones that borrow from the pools. The emoji test sends a moment event into a
 * guest's controller and watches the shared manager's count rise and fall. The bubble test shows
 * lines through a static call and finds the view among the guest's children.
 */
#include <string>
#include <vector>

#include "game/guests/GuestGenMgr.h"
#include "game/guests/bubbles/GuestBubbleWordView.h"
#include "game/guests/emoji/GuestEmojiCtrl.h"
#include "game/guests/emoji/GuestEmojiMgr.h"
#include "game/guests/emoji/GuestEmojiRenderer.h"
#include "tests/bubbles/BubbleBootFixture.h"

namespace bubbles_test {
namespace {

using game::GuestBehaviorEnum;
using game::GuestEmojiMoment;
using game::GuestEmojiRenderer;

// Emojis and word bubbles over guests' heads come from pools made before play and go back to them: an object in
// use again for another guest or another line must not still act for the one it showed before.
class OverHeadPoolTest : public BubbleBootTest {
protected:
    void SetUp() override {
        BubbleBootTest::SetUp();
        // Spawning stops before the guests are removed, or new ones could take their place.
        StopSpawning();
        // The list is a local copy, so removing a guest cannot disturb the sequence being walked.
        const std::vector<game::Guest*> guests = game::GuestGenMgr::instance->GetAllGuestInScene();
        for (game::Guest* guest : guests) guest->RemoveGuestImmediately();
        RunFrames(2);
    }
    // An emoji guest held in place whose one reaction is to its meal.
    game::Guest* EmojiGuest() {
        return HeldGuest(ViewCentre(), game::GuestBubbleEnum::None,
                         {GuestBehaviorEnum::Tutorial1, GuestBehaviorEnum::Food}, game::GuestType::Emoji);
    }
    static GuestEmojiRenderer* React(game::Guest* guest) {
        // The controller names the moments it would react to and the first one is fired. front()
        // needs that list to be non-empty.
        guest->guestMomentEvent.Invoke(guest->guestEmojiCtrl->WillShowEmojiMoment().front());
        return guest->guestEmojiCtrl->Shown();
    }
    static int Showing() { return game::GuestEmojiMgr::Instance().ShowingEmoji(); }
    static game::GuestBubbleWordView* Words(game::Guest* guest) {
        return guest->gameObject().GetComponentInChildren<game::GuestBubbleWordView>();
    }
};

TEST_F(OverHeadPoolTest, AnEmojiShownAgainForAnotherGuestIsNoLongerTheFirstGuests) {
    game::Guest* first = EmojiGuest();
    game::Guest* second = EmojiGuest();
    ASSERT_TRUE(first && second && first->guestEmojiCtrl && second->guestEmojiCtrl);
    // Counts are compared with this starting value, so the test does not depend on it being zero.
    const int before = Showing();

    GuestEmojiRenderer* emoji = React(first);
    ASSERT_NE(emoji, nullptr) << "a warmed pool hands the emoji out at once";
    EXPECT_EQ(emoji->transform().parent(), &first->transform());
    EXPECT_EQ(Showing(), before + 1);
    // An emoji ends in one of two ways: at its own moment, or after a fixed time when it has none.
    // The extra 0.2 s steps past the limit.
    if (emoji->autoDestroyMoment != GuestEmojiMoment::None)
        first->guestMomentEvent.Invoke(emoji->autoDestroyMoment);
    else
        Seconds(GuestEmojiRenderer::kAutoRemoveSeconds + 0.2f);
    EXPECT_EQ(first->guestEmojiCtrl->Shown(), nullptr);
    EXPECT_FALSE(emoji->gameObject().activeSelf()) << "back in its pool";
    EXPECT_EQ(Showing(), before);

    ASSERT_EQ(React(second), emoji) << "the last one freed is handed out first";
    EXPECT_EQ(emoji->transform().parent(), &second->transform());
    EXPECT_EQ(first->guestEmojiCtrl->Shown(), nullptr) << "the first guest does not take it for its own";
    // This is the moment that could have ended the emoji in its first use. A subscription left
    // over on the first guest would remove it from the second one here.
    first->guestMomentEvent.Invoke(emoji->autoDestroyMoment);
    first->OnUnActive();  // as the spawner takes a leaving guest back
    RunFrames(2);
    EXPECT_EQ(second->guestEmojiCtrl->Shown(), emoji) << "the first guest's moments and leaving leave it alone";
    EXPECT_TRUE(emoji->gameObject().activeInHierarchy());
    EXPECT_EQ(Showing(), before + 1);

    second->OnUnActive();
    EXPECT_FALSE(emoji->gameObject().activeSelf()) << "an emoji goes back to its pool with its guest";
    EXPECT_EQ(Showing(), before) << "and stops counting";
}

TEST_F(OverHeadPoolTest, AWordBubbleShownAgainHasItsNewLineAndItsOwnTime) {
    game::Guest* guest = HeldGuest(ViewCentre());
    ASSERT_NE(guest, nullptr);
    game::GuestBubbleWordView::ShowOver(guest, "a rather long first line over the head", 5);
    RunFrames(1);
    game::GuestBubbleWordView* first = Words(guest);
    ASSERT_NE(first, nullptr);
    // Copied as a number, because the same object is resized for the second line and its old width
    // is then gone.
    const float longWidth = first->back->size.x;
    // The first line has used 2 of its 5 seconds when it is removed. A timer left running would
    // fire 3 seconds later, well before the 4.7 second check on the second line.
    Seconds(2);
    first->Remove();
    EXPECT_EQ(Words(guest), nullptr);

    game::GuestBubbleWordView::ShowOver(guest, "hi", 5);
    RunFrames(1);
    game::GuestBubbleWordView* again = Words(guest);
    ASSERT_EQ(again, first) << "the pool hands the same bubble out again";
    EXPECT_EQ(again->text->text, "hi");
    EXPECT_LT(again->back->size.x, longWidth) << "the pill shrinks back for a short line";
    Seconds(4.7f);
    EXPECT_EQ(Words(guest), again) << "the first line's time does not end the second";
    // 4.7 + 0.5 = 5.2 seconds, just past the second line's own 5.
    Seconds(0.5f);
    EXPECT_EQ(Words(guest), nullptr) << "after its own 5 s";
    guest->RemoveGuestImmediately();
}

}  // namespace
}  // namespace bubbles_test
