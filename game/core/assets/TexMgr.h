#pragma once
#include <array>
#include <memory>
#include <string>

#include "game/core/assets/GameAssetsMgr.h"
#include "game/core/assets/GuestEmojiEnum.h"
#include "game/core/config/GuestBubbleEnum.h"

namespace game {

// The address patterns of a few sprite families, loaded through GameAssetsMgr::GetImg.
class TexMgr {
public:
    using SpriteDone = GameAssetsMgr::SpriteDone;

    static TexMgr& Instance();

    void LoadGuestBubbleTexByName(const std::string& imgName, SpriteDone complete);
    void LoadLocalizationTexSpriteImageByName(const std::string& imgName, SpriteDone complete);
    void LoadLocalizationTexUIImageByName(const std::string& imgName, SpriteDone complete);
    // Loaded once per emoji and kept: later showings take it from KeptEmojiImg.
    void LoadEmojiImg(GuestEmojiEnum emojiEnum, SpriteDone complete);
    // The emoji's sprite when a load of it has completed; null before (and for None).
    std::shared_ptr<eng::Sprite> KeptEmojiImg(GuestEmojiEnum emojiEnum) const;
    // The picture of a guest bubble's kind (its name under the bubble folder), loaded once and kept like the emoji.
    void LoadGuestBubbleImg(GuestBubbleEnum kind, SpriteDone complete);
    // The kind's picture when a load of it has completed; null before (and for None).
    std::shared_ptr<eng::Sprite> KeptGuestBubbleImg(GuestBubbleEnum kind) const;

private:
    enum class Kept { Emoji, GuestBubble };

    static void Load(const std::string& path, SpriteDone complete);
    // Loads the path and keeps what arrives in the table's slot (slot 0, None, is never kept).
    static void LoadKept(Kept table, size_t index, const std::string& path, SpriteDone complete);
    std::shared_ptr<eng::Sprite>* KeptSlot(Kept table, size_t index);

    std::array<std::shared_ptr<eng::Sprite>, kGuestEmojiCount> keptEmoji;
    std::array<std::shared_ptr<eng::Sprite>, kGuestBubbleKindCount> keptGuestBubble;
};

}  // namespace game
