/*
 * Changes texts, positions, sizes and opacity for the upgrade windows, and forwards toasts and one
 * sound to their managers. Null references and absent managers are skipped silently, so callers
 * need no checks of their own. Size and position tweens carry an id built from the rectangle's
 * address, which lets a new tween replace the running one and KillTweens find both.
 */
#include "game/ui/upgrade/UpgradeUi.h"

#include <cstdint>

#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/audio/AudioMgr.h"
#include "game/core/util/StrUtil.h"
#include "game/core/windows/WindowMgr.h"

namespace game::upgrade_ui {

void SetText(const eng::Ref<eng::Text>& text, const std::string& value) {
    if (eng::Text* t = text.Get()) t->SetText(value);
}

// Callers often pass the text's current content as the template. The placeholders are gone after
// such a call, so a second fill from the same text changes nothing.
void FillText(const eng::Ref<eng::Text>& text, const std::string& template_, const std::string& value0,
              const std::string& value1) {
    SetText(text, StrUtil::ReplacePlaceHolders(template_, {value0, value1}));
}

void MoveContentY(eng::Transform* content, float dy) {
    if (!content) return;
    // A plain transform has no anchored position, so it falls through to the local position below.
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

namespace {

// The prefix keeps the two kinds apart: a size tween and a y tween can run on one rectangle
// without killing each other.
std::string TweenId(const char* what, const eng::RectTransform& rect) {
    return what + std::to_string(reinterpret_cast<uintptr_t>(&rect));
}

}  // namespace

void TweenSize(eng::RectTransform& rect, eng::Vector2 size, float duration) {
    const std::string id = TweenId("size:", rect);
    eng::TweenManager::KillById(id);
    auto* target = &rect;
    eng::Tweens::To<eng::Vector2>([target] { return target->sizeDelta(); },
                                  [target](eng::Vector2 v) { target->SetSizeDelta(v); }, size, duration)
        ->SetLink(rect)
        .SetId(id);
}

void TweenAnchoredY(eng::RectTransform& rect, float toY, float duration) {
    const std::string id = TweenId("y:", rect);
    eng::TweenManager::KillById(id);
    auto* target = &rect;
    // The setter reads x again at each step, so a change of x made during the tween is kept.
    eng::Tweens::To<float>([target] { return target->anchoredPosition().y; },
                           [target](float y) { target->SetAnchoredPosition({target->anchoredPosition().x, y}); },
                           toY, duration)
        ->SetLink(rect)
        .SetId(id);
}

// Sets no id, so KillTweens does not stop it; only the link to the graphic ties its lifetime.
void TweenAlpha(eng::Graphic& graphic, float to, float duration, eng::Ease ease) {
    auto* target = &graphic;
    eng::Tweens::To<float>([target] { return target->color.a; }, [target](float a) { target->color.a = a; }, to, duration)
        ->SetEase(ease)
        .SetLink(graphic);
}

void KillTweens(eng::RectTransform& rect) {
    eng::TweenManager::KillById(TweenId("size:", rect));
    eng::TweenManager::KillById(TweenId("y:", rect));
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
