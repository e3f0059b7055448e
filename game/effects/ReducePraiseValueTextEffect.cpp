#include "game/effects/ReducePraiseValueTextEffect.h"

#include "engine/data/TemplateInstantiator.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/core/config/ConfigText.h"
#include "game/core/util/LogUtil.h"
#include "game/core/util/StrUtil.h"
#include "game/effects/EffectParts.h"

namespace game {

void ReducePraiseValueTextEffect::Init(eng::Vector3 pos) {
    BeginPlay();
    transform().SetPosition(pos);
}

eng::GameObject* ReducePraiseValueTextEffect::CreateOneText(eng::Vector3 localPos, float value) {
    if (!Require(static_cast<bool>(textTemplate), "textTemplate")) return nullptr;
    eng::GameObject* copy = HiddenText();
    if (!copy) {
        copy = eng::TemplateInstantiator::Instantiate(*textTemplate, &transform());
        if (!copy) return nullptr;
        texts_.emplace_back(copy);
    }
    eng::GameObject* numObj = EffectParts::FindChild(*copy, "NumText");
    eng::Text* num = numObj ? numObj->GetComponent<eng::Text>() : nullptr;
    // The number goes into the template's text: a copy shown before holds its last number.
    eng::GameObject* patternObj = EffectParts::FindChild(*textTemplate, "NumText");
    eng::Text* pattern = patternObj ? patternObj->GetComponent<eng::Text>() : nullptr;
    if (!num || !pattern) {
        LogUtil::LogErr("Play once Text Effect Error, num Text is null");
        return copy;
    }
    num->SetText(StrUtil::ReplacePlaceHolder(pattern->text, ConfigText::ShortestText(value)));
    copy->transform().SetLocalPosition(localPos);
    copy->SetActive(true);
    return copy;
}

eng::GameObject* ReducePraiseValueTextEffect::HiddenText() const {
    for (const auto& text : texts_)
        if (text && !text->activeSelf() && text.Get() != textForTutorial.Get()) return text.Get();
    return nullptr;
}

void ReducePraiseValueTextEffect::PlayOnceTextEffect(float value) {
    eng::GameObject* copy = CreateOneText({}, value);
    if (!copy) return;
    Own(eng::Tweens::MoveLocal(copy->transform(), {0, 100, 0}, 1), copy->transform())
        ->SetEase(eng::Ease::OutCubic)
        .OnComplete([ref = eng::Ref<eng::GameObject>(copy)] {
            if (ref) ref->SetActive(false);
        });
}

void ReducePraiseValueTextEffect::PlayOnceTextEffectForTutorial(float value, const std::string& sortingName) {
    textForTutorial = CreateOneText({}, value);
    SetSortingLayer(sortingName, 10000);
}

void ReducePraiseValueTextEffect::SetSortingLayer(const std::string& sortingLayerName, int sortingOrder) {
    auto* canvas = GetComponent<eng::Canvas>();
    if (!Require(canvas != nullptr, "a canvas")) return;
    canvas->sortingLayerName = sortingLayerName;
    canvas->sortingOrder = sortingOrder;
}

void ReducePraiseValueTextEffect::ResumeTextEffectForTutorial() {
    if (textForTutorial) textForTutorial->SetActive(false);
}

void ReducePraiseValueTextEffect::Complete() { DestroySelf(); }

}  // namespace game
