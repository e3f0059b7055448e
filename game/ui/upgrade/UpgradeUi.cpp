#include "game/ui/upgrade/UpgradeUi.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/audio/AudioMgr.h"
#include "game/core/util/StrUtil.h"
#include "game/core/windows/WindowMgr.h"

namespace game::upgrade_ui {

void SetText(const eng::Ref<eng::Text>& text, const std::string& value) {
    if (eng::Text* t = text.Get()) t->SetText(value);
}

void FillText(const eng::Ref<eng::Text>& text, const std::string& template_, const std::string& value0,
              const std::string& value1) {
    SetText(text, StrUtil::ReplacePlaceHolders(template_, {value0, value1}));
}

void MoveContentY(eng::Transform* content, float dy) {
    if (!content) return;
    if (auto* rect = dynamic_cast<eng::RectTransform*>(content)) {
        eng::Vector2 at = rect->anchoredPosition();
        at.y += dy;
        rect->SetAnchoredPosition(at);
        return;
    }
    eng::Vector3 at = content->localPosition();
    at.y += dy;
    content->SetLocalPosition(at);
}

void ToastKey(const std::string& key) {
    if (WindowMgr::instance) WindowMgr::instance->ShowToastByKey(key);
}

void ToastText(const std::string& text) {
    if (WindowMgr::instance) WindowMgr::instance->ShowToast(text, 1);
}

void PlayNoEnoughSound() {
    if (AudioMgr* audio = AudioMgr::Instance()) audio->PlayEffectSound(EffectSoundEnum::NoEnoughResWhenUpgrade, 1);
}

}  // namespace game::upgrade_ui
