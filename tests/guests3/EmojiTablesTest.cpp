/*
 * Pins the lookup tables that turn a guest's itinerary entry into an emoji moment, and a moment
 * into a picture, a removal moment and permission to start. The tables are static functions of
 * their arguments, so each test walks rows of expected values. The last test covers the manager's
 * running count of emojis on show, which decides whether another may appear.
 */
#include <gtest/gtest.h>

#include "game/core/config/GameConfig.h"
#include "game/guests/emoji/GuestEmojiMgr.h"
#include "game/guests/emoji/GuestEmojiTables.h"

namespace {

using game::GuestEmojiTables;
using E = game::GuestEmojiEnum;
using K = game::GuestBehaviorEnum;
using M = game::GuestEmojiMoment;

TEST(EmojiTables, ItineraryEntriesGiveTheirMoments) {
    struct Row {
        K kind;
        M onTrue, onFalse;
    };
    // The flag does not mean the same stage for each kind: for Play and Shopping true gives the
    // going moment, while for Food it gives EatFinish and false gives GoingEating. Fall and
    // Quarrel ignore it, and entries without an emoji give None for both values.
    for (const Row& r : {Row{K::Play, M::GoingPlayMachine, M::PlayingMachine}, Row{K::Food, M::EatFinish, M::GoingEating},
                         Row{K::Shopping, M::GoingShopping, M::ShoppingFinish},
                         Row{K::SkiHigh, M::SkiHighLineStart, M::SkiHighStart},
                         Row{K::DoSkiingLow, M::SkiLowLineStart, M::SkiLowStart}, Row{K::Fall, M::Fall, M::Fall},
                         Row{K::Quarrel, M::Quarrel, M::Quarrel}, Row{K::TicketOffice, M::None, M::None},
                         Row{K::ThrowRubbish, M::None, M::None}}) {
        EXPECT_EQ(GuestEmojiTables::GuestBehaviourEnumToGuestEmojiMoment(r.kind, true), r.onTrue);
        EXPECT_EQ(GuestEmojiTables::GuestBehaviourEnumToGuestEmojiMoment(r.kind, false), r.onFalse);
    }
}

TEST(EmojiTables, MomentsGiveTheirPicturesAndRemovalMoments) {
    struct Row {
        M moment;
        // The pictures for the two values of the flag passed to the lookup; equal entries mean
        // that the flag makes no difference to that moment.
        E heads, tails;
        M removedAt;
        bool starts;
    };
    // A picture and permission to start are independent. Fall has Cry but may not start, while
    // SkiLowFinish may start and has no picture. A removal moment of None means that no later
    // moment ends the emoji; GoingEating, for example, ends at ProgressBar.
    const Row rows[] = {
        {M::Fall, E::Cry, E::Cry, M::None, false},
        {M::Quarrel, E::Angry, E::Angry, M::None, false},
        {M::SkiLowLineStart, E::Scare, E::Expect, M::SkiLowLineEnd, true},
        {M::SkiHighLineStart, E::Scare, E::Expect, M::SkiHighLineEnd, true},
        {M::SkiLowStart, E::Excite, E::Excite, M::SkiLowFinish, true},
        {M::SkiHighStart, E::Excite, E::Excite, M::SkiHighFinish, true},
        {M::SkiHighFinish, E::ShowOff, E::ShowOff, M::None, true},
        {M::SkiLowFinish, E::None, E::None, M::None, true},
        {M::EatFinish, E::Happy, E::Happy, M::None, true},
        {M::GoingEating, E::Expect, E::Hungry, M::ProgressBar, true},
        {M::PlayingMachine, E::Happy, E::Excite, M::None, true},
        {M::ShoppingFinish, E::Happy, E::Excite, M::None, true},
        {M::SeeSnowSculpture, E::Happy, E::Excite, M::SeeSnowSculptureComplete, true},
        {M::GoingPlayMachine, E::Expect, E::Boring, M::ProgressBar, true},
        {M::GoingShopping, E::Expect, E::Excite, M::ProgressBar, true},
        {M::GoSeeSnowSculpture, E::None, E::None, M::ProgressBar, true},
        {M::SeeSnowSculptureComplete, E::None, E::None, M::None, false},
        {M::ProgressBar, E::None, E::None, M::None, false},
        {M::SkiLowLineEnd, E::None, E::None, M::None, false},
    };
    for (const Row& r : rows) {
        // The moment is printed as a number so that a failure names its row.
        const int m = static_cast<int>(r.moment);
        EXPECT_EQ(GuestEmojiTables::EmojiMomentToGuestEmoji(r.moment, true), r.heads) << m;
        EXPECT_EQ(GuestEmojiTables::EmojiMomentToGuestEmoji(r.moment, false), r.tails) << m;
        EXPECT_EQ(GuestEmojiTables::GetAutoDestroyMoment(r.moment), r.removedAt) << m;
        EXPECT_EQ(GuestEmojiTables::CanStartEmoji(r.moment), r.starts) << m;
    }
}

TEST(EmojiCount, ShownEmojisCountAgainstTheCap) {
    game::GuestEmojiMgr mgr;
    for (int i = 0; i < game::GameConfig::maxEmojiNum; ++i) {
        EXPECT_TRUE(mgr.CanGenEmoji());
        // Asking does not reserve a place; only reporting an emoji as shown raises the count, so
        // the two calls go together.
        mgr.OnEmoji(true);
    }
    EXPECT_FALSE(mgr.CanGenEmoji());
    // One removal at the cap is enough to open a place again.
    mgr.OnEmoji(false);
    EXPECT_TRUE(mgr.CanGenEmoji());
    // More removals than shows never go below none.
    for (int i = 0; i < 20; ++i) mgr.OnEmoji(false);
    // A count that had gone negative would later let more emojis than the cap be shown.
    EXPECT_EQ(mgr.ShowingEmoji(), 0);
}

}  // namespace
