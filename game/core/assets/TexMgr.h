#pragma once
#include <array>
#include <memory>
#include <string>

#include "game/core/assets/GameAssetsMgr.h"
#include "game/core/assets/GuestEmojiEnum.h"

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

private:
    static void Load(const std::string& path, SpriteDone complete);

    std::array<std::shared_ptr<eng::Sprite>, kGuestEmojiCount> keptEmoji;
};

}  // namespace game
