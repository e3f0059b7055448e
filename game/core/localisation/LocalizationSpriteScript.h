#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Image;
class Sprite;
class SpriteRenderer;
}  // namespace eng

namespace game {

// A sprite that carries writing, on the Image or SpriteRenderer of its object: the sprite named by the key and the
// current language, reloaded on every language change. Without either it does nothing.
class LocalizationSpriteScript : public eng::Component {
public:
    void Awake() override;
    void OnDestroy() override;

    void SetKeyChangeSprite(const std::string& key);
    // The empty key clears the sprite.
    void ResetTextSprite();

    const std::string& LocalizationKey() const { return localizationKey; }

    template <class V>
    void Reflect(V& v) {
        v("localizationKey", localizationKey);
    }

private:
    bool HasTarget() const;
    void OnReplaceSprite(const std::shared_ptr<eng::Sprite>& sprite);

    std::string localizationKey;
    eng::Ref<eng::Image> image;
    eng::Ref<eng::SpriteRenderer> sp;
};

}  // namespace game
