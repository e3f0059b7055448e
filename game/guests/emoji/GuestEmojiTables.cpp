/*
 * Answers by plain switches, with no state, how an itinerary kind becomes a moment, which picture
 * that moment shows, which later moment removes it and whether it may start an emoji at all. The
 * answers chain: Food with `draw` false gives GoingEating, which with `coin` true shows Expect and
 * is removed at ProgressBar. Values not listed fall through to None or false.
 */
#include "game/guests/emoji/GuestEmojiTables.h"

namespace game {

using M = GuestEmojiMoment;
using E = GuestEmojiEnum;

// Fall and Quarrel have one moment each and ignore `draw`. The first moment is not always the
// earlier one: true gives GoingPlayMachine for Play but EatFinish for Food.
GuestEmojiMoment GuestEmojiTables::GuestBehaviourEnumToGuestEmojiMoment(GuestBehaviorEnum kind, bool draw) {
    switch (kind) {
        case GuestBehaviorEnum::Play: return draw ? M::GoingPlayMachine : M::PlayingMachine;
        case GuestBehaviorEnum::Food: return draw ? M::EatFinish : M::GoingEating;
        case GuestBehaviorEnum::Shopping: return draw ? M::GoingShopping : M::ShoppingFinish;
        case GuestBehaviorEnum::SkiHigh: return draw ? M::SkiHighLineStart : M::SkiHighStart;
        case GuestBehaviorEnum::DoSkiingLow: return draw ? M::SkiLowLineStart : M::SkiLowStart;
        case GuestBehaviorEnum::Fall: return M::Fall;
        case GuestBehaviorEnum::Quarrel: return M::Quarrel;
        default: return M::None;
    }
}

// Moments with a single picture ignore `coin`; SkiHighStart, for example, gives Excite either way.
GuestEmojiEnum GuestEmojiTables::EmojiMomentToGuestEmoji(GuestEmojiMoment moment, bool coin) {
    switch (moment) {
        case M::Fall: return E::Cry;
        case M::Quarrel: return E::Angry;
        case M::SkiLowLineStart:
        case M::SkiHighLineStart: return coin ? E::Scare : E::Expect;
        case M::SkiLowStart:
        case M::SkiHighStart: return E::Excite;
        case M::SkiHighFinish: return E::ShowOff;
        case M::EatFinish: return E::Happy;
        case M::GoingEating: return coin ? E::Expect : E::Hungry;
        case M::PlayingMachine:
        case M::ShoppingFinish:
        case M::SeeSnowSculpture: return coin ? E::Happy : E::Excite;
        case M::GoingPlayMachine: return coin ? E::Expect : E::Boring;
        case M::GoingShopping: return coin ? E::Expect : E::Excite;
        default: return E::None;
    }
}

// The walks towards a facility share ProgressBar as their end. SkiHighFinish plays two parts: it
// removes the emoji of SkiHighStart and has a picture of its own, ShowOff, which maps to None here
// and so is timed.
GuestEmojiMoment GuestEmojiTables::GetAutoDestroyMoment(GuestEmojiMoment moment) {
    switch (moment) {
        case M::SkiLowLineStart: return M::SkiLowLineEnd;
        case M::SkiHighLineStart: return M::SkiHighLineEnd;
        case M::SkiLowStart: return M::SkiLowFinish;
        case M::SkiHighStart: return M::SkiHighFinish;
        case M::SeeSnowSculpture: return M::SeeSnowSculptureComplete;
        case M::GoingEating:
        case M::GoingPlayMachine:
        case M::GoingShopping:
        case M::GoSeeSnowSculpture: return M::ProgressBar;
        default: return M::None;
    }
}

// Fall and Quarrel have pictures but answer false here, as do moments that only end an emoji, such
// as SkiLowLineEnd and ProgressBar.
bool GuestEmojiTables::CanStartEmoji(GuestEmojiMoment moment) {
    switch (moment) {
        case M::SkiLowLineStart:
        case M::SkiLowStart:
        case M::SkiLowFinish:
        case M::SkiHighLineStart:
        case M::SkiHighStart:
        case M::SkiHighFinish:
        case M::EatFinish:
        case M::GoingEating:
        case M::PlayingMachine:
        case M::GoingPlayMachine:
        case M::ShoppingFinish:
        case M::GoingShopping:
        case M::SeeSnowSculpture:
        case M::GoSeeSnowSculpture: return true;
        default: return false;
    }
}

}  // namespace game
