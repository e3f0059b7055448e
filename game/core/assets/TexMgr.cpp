#include "game/core/assets/TexMgr.h"

#include "engine/core/CompletionQueue.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"

namespace game {

TexMgr& TexMgr::Instance() {
    return eng::SingletonInstance<TexMgr>();
}

void TexMgr::LoadGuestBubbleTexByName(const std::string& imgName, SpriteDone complete) {
    Load("Texture/GuestBubble/" + imgName, std::move(complete));
}

void TexMgr::LoadLocalizationTexSpriteImageByName(const std::string& imgName, SpriteDone complete) {
    Load("Texture/LocalizationTex/" + imgName, std::move(complete));
}

void TexMgr::LoadLocalizationTexUIImageByName(const std::string& imgName, SpriteDone complete) {
    Load("Texture/LocalizationTex/" + imgName, std::move(complete));
}

void TexMgr::LoadEmojiImg(GuestEmojiEnum emojiEnum, SpriteDone complete) {
    const auto index = static_cast<size_t>(emojiEnum);
    Load("Texture/Emoji/" + NameOf(emojiEnum),
         [index, complete = std::move(complete)](std::shared_ptr<eng::Sprite> sprite) {
             auto& kept = Instance().keptEmoji;
             if (index > 0 && index < kept.size() && sprite) kept[index] = sprite;
             if (complete) complete(std::move(sprite));
         });
}

std::shared_ptr<eng::Sprite> TexMgr::KeptEmojiImg(GuestEmojiEnum emojiEnum) const {
    const auto index = static_cast<size_t>(emojiEnum);
    return index > 0 && index < keptEmoji.size() ? keptEmoji[index] : nullptr;
}

void TexMgr::Load(const std::string& path, SpriteDone complete) {
    GameAssetsMgr* assets = GameAssetsMgr::Instance();
    if (!assets) {
        eng::Log::Error("GameAssetsMgr missing; sprite not loaded: " + path);
        eng::CompletionQueue::Post([complete] {
            if (complete) complete(nullptr);
        });
        return;
    }
    assets->GetImg(path, std::move(complete));
}

}  // namespace game
