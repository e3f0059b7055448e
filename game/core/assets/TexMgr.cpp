/*
 * Builds sprite paths from image names or enumeration members and passes them to
 * GameAssetsMgr::GetImg, which adds the extension. Emoji and guest bubble sprites are also stored
 * by enumeration index when they arrive. The Kept getters read only that store: they start no load
 * and give null until a sprite has arrived.
 */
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
    LoadKept(Kept::Emoji, static_cast<size_t>(emojiEnum), "Texture/Emoji/" + NameOf(emojiEnum), std::move(complete));
}

std::shared_ptr<eng::Sprite> TexMgr::KeptEmojiImg(GuestEmojiEnum emojiEnum) const {
    const auto index = static_cast<size_t>(emojiEnum);
    // Index 0, which is None for emoji, is never kept. A negative value turns into a very large
    // size_t and fails the upper bound.
    return index > 0 && index < keptEmoji.size() ? keptEmoji[index] : nullptr;
}

void TexMgr::LoadGuestBubbleImg(GuestBubbleEnum kind, SpriteDone complete) {
    LoadKept(Kept::GuestBubble, static_cast<size_t>(kind), std::string("Texture/GuestBubble/") + NameOf(kind),
             std::move(complete));
}

std::shared_ptr<eng::Sprite> TexMgr::KeptGuestBubbleImg(GuestBubbleEnum kind) const {
    const auto index = static_cast<size_t>(kind);
    return index > 0 && index < keptGuestBubble.size() ? keptGuestBubble[index] : nullptr;
}

// Gives the address of the entry so that LoadKept has one way to write to either table; null means
// the index is not kept.
std::shared_ptr<eng::Sprite>* TexMgr::KeptSlot(Kept table, size_t index) {
    if (index == 0) return nullptr;
    if (table == Kept::Emoji) return index < keptEmoji.size() ? &keptEmoji[index] : nullptr;
    return index < keptGuestBubble.size() ? &keptGuestBubble[index] : nullptr;
}

void TexMgr::LoadKept(Kept table, size_t index, const std::string& path, SpriteDone complete) {
    Load(path, [table, index, complete = std::move(complete)](std::shared_ptr<eng::Sprite> sprite) {
        // Stored before complete runs, so the Kept getters already answer inside the callback. A
        // null result does not overwrite a sprite kept earlier.
        if (auto* slot = Instance().KeptSlot(table, index); slot && sprite) *slot = sprite;
        if (complete) complete(std::move(sprite));
    });
}

void TexMgr::Load(const std::string& path, SpriteDone complete) {
    GameAssetsMgr* assets = GameAssetsMgr::Instance();
    if (!assets) {
        eng::Log::Error("GameAssetsMgr missing; sprite not loaded: " + path);
        // The null goes through the queue instead of a direct call, so complete does not run
        // inside Load, matching the order callers see with a real load.
        eng::CompletionQueue::Post([complete] {
            if (complete) complete(nullptr);
        });
        return;
    }
    assets->GetImg(path, std::move(complete));
}

}  // namespace game
