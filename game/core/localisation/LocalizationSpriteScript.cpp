/*
 * Shows the sprite that matches a key and the current language. Awake finds the targets,
 * subscribes to the language change and loads the first sprite; each change or new key runs
 * ResetTextSprite again. The loaded sprite arrives through a callback, which hands it to whichever
 * targets exist.
 */
#include "game/core/localisation/LocalizationSpriteScript.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/core/assets/TexMgr.h"
#include "game/core/localisation/LocalizationMgr.h"

namespace game {

void LocalizationSpriteScript::Awake() {
    image = eng::Ref<eng::Image>(GetComponent<eng::Image>());
    sp = eng::Ref<eng::SpriteRenderer>(GetComponent<eng::SpriteRenderer>());
    // Without a target there is no subscription either, and the removal in OnDestroy then finds
    // nothing to remove.
    if (!HasTarget()) return;
    LocalizationMgr::Instance().languageChange.AddListener(
        PlainEvent::Listener::Method(this, &LocalizationSpriteScript::ResetTextSprite));
    ResetTextSprite();
}

void LocalizationSpriteScript::OnDestroy() {
    LocalizationMgr::Instance().languageChange.RemoveListener(
        PlainEvent::Listener::Method(this, &LocalizationSpriteScript::ResetTextSprite));
}

void LocalizationSpriteScript::SetKeyChangeSprite(const std::string& key) {
    localizationKey = key;
    ResetTextSprite();
}

void LocalizationSpriteScript::ResetTextSprite() {
    if (!HasTarget()) return;
    if (localizationKey.empty()) {
        OnReplaceSprite(nullptr);
        return;
    }
    // The callback holds a Ref and asks it again on arrival, so a sprite that comes after this
    // component is gone is dropped.
    eng::Ref<LocalizationSpriteScript> self(this);
    TexMgr::Instance().LoadLocalizationTexSpriteImageByName(
        LocalizationMgr::Instance().GetSpriteNameByKey(localizationKey), [self](std::shared_ptr<eng::Sprite> sprite) {
            if (auto* script = self.Get()) script->OnReplaceSprite(sprite);
        });
}

bool LocalizationSpriteScript::HasTarget() const {
    return image.Get() || sp.Get();
}

void LocalizationSpriteScript::OnReplaceSprite(const std::shared_ptr<eng::Sprite>& sprite) {
    if (auto* target = image.Get()) target->sprite = sprite;
    if (auto* target = sp.Get()) target->sprite = sprite;
}

}  // namespace game
