/*
 * Follows the emoji event to keep the count that CanGenEmoji compares with the limit.
 */
#include "game/guests/emoji/GuestEmojiMgr.h"

#include "game/core/config/GameConfig.h"
#include "game/core/events/EventMgr.h"

namespace game {

void GuestEmojiMgr::Init() {
    // Init runs at each attempt to start an emoji; a second listener would count every emoji
    // twice.
    if (bound) return;
    bound = true;
    EventMgr::Instance().emojiEvent.AddListener(
        eng::Delegate<bool>::Static("GuestEmojiMgr.emoji", [this](bool isShow) { OnEmoji(isShow); }));
}

bool GuestEmojiMgr::CanGenEmoji() const { return showingEmoji < GameConfig::maxEmojiNum; }

void GuestEmojiMgr::OnEmoji(bool isShow) {
    showingEmoji += isShow ? 1 : -1;
    // A hide without its show must not leave room for extra emojis.
    if (showingEmoji < 0) showingEmoji = 0;
}

}  // namespace game
