#include <functional>
#include <string>
#include <vector>

#include "game/features/events/HotSellMgr.h"
#include "game/guests/GuestEmojiMoment.h"
#include "game/guests/bubbles/GuestBubbleWordView.h"
#include "game/guests/emoji/GuestEmojiCtrl.h"
#include "game/guests/emoji/GuestEmojiRenderer.h"
#include "tests/bubbles/BubbleBootFixture.h"

namespace bubbles_test {
namespace {

using game::GuestBehaviorEnum;
using Moment = game::GuestEmojiMoment;

class BubbleTimingTest : public BubbleBootTest {
protected:
    void TearDown() override {
        SetHotSell(false);
        BubbleBootTest::TearDown();
    }
    static void SetHotSell(bool on) {
        if (game::HotSellMgr::Instance().isInHotSell == on) return;
        game::HotSellMgr::Instance().isInHotSell = on;
        game::EventMgr::Instance().hotSellStateChange.Invoke(on);
    }
    // An emoji guest held in place whose one moment, drawn from [Tutorial1, entry], is `moment`.
    game::Guest* EmojiGuest(GuestBehaviorEnum entry, Moment moment) {
        for (int i = 0; i < 40; ++i) {
            game::Guest* guest = HeldGuest(ViewCentre(), game::GuestBubbleEnum::None, {GuestBehaviorEnum::Tutorial1, entry},
                                           game::GuestType::Emoji);
            if (guest && guest->guestEmojiCtrl && guest->guestEmojiCtrl->WillShowEmojiMoment() == std::vector{moment})
                return guest;
            if (guest) eng::Object::Destroy(&guest->gameObject());
        }
        return nullptr;
    }
    // Seconds from the first frame `shown` holds until it no longer does; `at(t)` runs each frame meanwhile.
    float Lifetime(const std::function<bool()>& shown, const std::function<void(float)>& at, float limit = 10) {
        if (!RunUntil(shown, 1)) return -1;
        float t = 0;
        while (shown() && t < limit) {
            at(t);
            RunFrames(1);
            t += kStep;
        }
        return t;
    }
};

// How long a guest's words and emoji stay over its head: their own time (game time, a hot sell changes nothing),
// or until the guest starts a timed service or reaches the emoji's closing moment.
TEST_F(BubbleTimingTest, WordsAndEmojiLastTheirTimeOrEndAtTheirGuestsNextStep) {
    StopSpawning();
    struct Row {
        const char* what;
        bool hotSell;
        // Words for `seconds`, or the emoji of `entry` at `moment`.
        float seconds;
        GuestBehaviorEnum entry;
        Moment moment;
        // At `endAt` seconds (negative: never) the guest starts a bar (`end` ProgressBar) or announces `end`.
        float endAt;
        Moment end;
        float expected;
    };
    const Row rows[] = {
        {"words for 4 s", false, 4, GuestBehaviorEnum::None, Moment::None, -1, Moment::None, 4},
        {"words for 4 s in a hot sell", true, 4, GuestBehaviorEnum::None, Moment::None, -1, Moment::None, 4},
        {"words for 5 s, a bar at 2 s", false, 5, GuestBehaviorEnum::None, Moment::None, 2, Moment::ProgressBar, 2},
        {"happy after eating", false, 0, GuestBehaviorEnum::Food, Moment::EatFinish, -1, Moment::None, 3},
        {"happy after eating in a hot sell", true, 0, GuestBehaviorEnum::Food, Moment::EatFinish, -1, Moment::None, 3},
        {"happy after eating, a bar at 1 s", false, 0, GuestBehaviorEnum::Food, Moment::EatFinish, 1,
         Moment::ProgressBar, 3},
        {"hungry on the way, its bar at 2 s", false, 0, GuestBehaviorEnum::Food, Moment::GoingEating, 2,
         Moment::ProgressBar, 2},
        {"excited on the run, finished at 1.5 s", false, 0, GuestBehaviorEnum::DoSkiingLow, Moment::SkiLowStart, 1.5f,
         Moment::SkiLowFinish, 1.5f},
        {"excited on the run, another moment at 1 s", false, 0, GuestBehaviorEnum::DoSkiingLow, Moment::SkiLowStart, 1,
         Moment::SkiLowLineEnd, 10},
    };
    for (const Row& row : rows) {
        SetHotSell(row.hotSell);
        const bool words = row.seconds > 0;
        game::Guest* guest = words ? HeldGuest(ViewCentre()) : EmojiGuest(row.entry, row.moment);
        ASSERT_NE(guest, nullptr) << row.what;
        std::function<bool()> shown;
        if (words) {
            guest->ShowWordOverHead("hello", row.seconds);
            shown = [guest] { return guest->gameObject().GetComponentInChildren<game::GuestBubbleWordView>() != nullptr; };
        } else {
            guest->guestMomentEvent.Invoke(row.moment);
            shown = [guest] { return guest->guestEmojiCtrl->Shown() != nullptr; };
        }
        bool ended = false;
        const float lasted = Lifetime(shown, [&](float t) {
            if (ended || row.endAt < 0 || t < row.endAt) return;
            ended = true;
            if (row.end == Moment::ProgressBar)
                guest->StandWaitAndShowProgressBar(1, {}, "stand");
            else
                guest->guestMomentEvent.Invoke(row.end);
        });
        EXPECT_NEAR(lasted, row.expected, 0.1f) << row.what;
        eng::Object::Destroy(&guest->gameObject());
        RunFrames(1);
    }
}

}  // namespace
}  // namespace bubbles_test
