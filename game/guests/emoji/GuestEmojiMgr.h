#pragma once
#include "engine/core/Singleton.h"

namespace game {

// Counts the emojis on show (their renderers report on `emojiEvent`) so that at most `maxEmojiNum` show at once.
class GuestEmojiMgr {
public:
    static GuestEmojiMgr& Instance() { return eng::SingletonInstance<GuestEmojiMgr>(); }
    void Init();
    bool CanGenEmoji() const;
    void OnEmoji(bool isShow);
    int ShowingEmoji() const { return showingEmoji; }

private:
    int showingEmoji = 0;
    bool bound = false;
};

}  // namespace game
