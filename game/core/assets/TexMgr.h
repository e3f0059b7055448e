#pragma once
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
    void LoadEmojiImg(GuestEmojiEnum emojiEnum, SpriteDone complete);

private:
    static void Load(const std::string& path, SpriteDone complete);
};

}  // namespace game
