#include "game/core/localisation/LocalizationSpriteScript.h"

#include "game/core/localisation/LocalizationMgr.h"

namespace game {

void LocalizationSpriteScript::SetKeyChangeSprite(const std::string& key) {
    localizationKey = key;
    ResetTextSprite();
}

void LocalizationSpriteScript::ResetTextSprite() {
    if (!sp) return;
    if (localizationKey.empty()) {
        sp("");
        return;
    }
    sp("Texture/LocalizationTex/" + LocalizationMgr::Instance().GetSpriteNameByKey(localizationKey) + ".png");
}

}  // namespace game
