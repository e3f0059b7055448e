/*
 * Loads the sprite for a localisation key at wake and at each language change, and puts it on the
 * Image beside it.
 */
#include "game/ui/LocalizationImg.h"

#include "engine/ui/Image.h"
#include "game/core/assets/TexMgr.h"
#include "game/core/localisation/LocalizationMgr.h"

namespace game {

void LocalizationImg::Awake() {
    LocalizationMgr::Instance().languageChange.AddListener(eng::Delegate<>::Method(this, &LocalizationImg::SetSprite));
    SetSprite();
}

void LocalizationImg::OnDestroy() {
    LocalizationMgr::Instance().languageChange.RemoveListener(
        eng::Delegate<>::Method(this, &LocalizationImg::SetSprite));
}

void LocalizationImg::SetSprite() {
    auto* image = GetComponent<eng::Image>();
    if (!image) return;
    // Counted up even for an empty key, so a load still under way cannot refill the cleared image.
    const int request = ++request_;
    if (localizationKey.empty()) {
        image->sprite = nullptr;
        return;
    }
    eng::Ref<LocalizationImg> self(this);
    TexMgr::Instance().LoadLocalizationTexUIImageByName(
        LocalizationMgr::Instance().GetSpriteNameByKey(localizationKey),
        [self, request](std::shared_ptr<eng::Sprite> sprite) {
            // The load may outlive the component. With loads 1 and 2 pending request_ is 2, so the
            // answer to 1 is dropped.
            LocalizationImg* img = self.Get();
            if (!img || request != img->request_ || !sprite) return;
            if (auto* target = img->GetComponent<eng::Image>()) target->sprite = std::move(sprite);
        });
}

}  // namespace game
