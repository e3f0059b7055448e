#pragma once
#include "game/core/assets/GuestEmojiEnum.h"
#include "game/core/config/GuestBehaviorEnum.h"
#include "game/guests/GuestEmojiMoment.h"

namespace game {

// What an emoji guest reacts to: the moment an itinerary entry may give, the picture a moment shows and the moment
// that takes it away. The draws are passed in, so each answer is a pure function of its inputs.
struct GuestEmojiTables {
    // `draw` decides between an entry's two moments (true: the first).
    static GuestEmojiMoment GuestBehaviourEnumToGuestEmojiMoment(GuestBehaviorEnum kind, bool draw);
    // `coin` decides between a moment's two pictures (true: the first).
    static GuestEmojiEnum EmojiMomentToGuestEmoji(GuestEmojiMoment moment, bool coin);
    // None: the emoji goes by itself after a few seconds.
    static GuestEmojiMoment GetAutoDestroyMoment(GuestEmojiMoment moment);
    static bool CanStartEmoji(GuestEmojiMoment moment);
};

}  // namespace game
