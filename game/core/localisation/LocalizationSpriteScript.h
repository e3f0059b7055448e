#pragma once
#include <functional>
#include <string>

namespace game {

// A sprite that carries writing: its address follows the key and the current language. A plain object until the
// sprite renderer carries it: the sprite setter receives the address to load, or the empty text to clear it.
class LocalizationSpriteScript {
public:
    using SpriteSetter = std::function<void(const std::string& address)>;

    explicit LocalizationSpriteScript(SpriteSetter setSprite) : sp(std::move(setSprite)) {}

    void SetKeyChangeSprite(const std::string& key);
    void ResetTextSprite();

    const std::string& LocalizationKey() const { return localizationKey; }

private:
    std::string localizationKey;
    SpriteSetter sp;
};

}  // namespace game
