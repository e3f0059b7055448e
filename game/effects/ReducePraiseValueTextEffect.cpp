/*
 * Shows numbers by reusing hidden copies of a text template. Awake saves the prefab's look and
 * makes the first copies, and Init restores that look for each use. A request then takes a hidden
 * copy or makes a new one, fills in its number and shows it; a normal number rises and hides
 * itself, while the tutorial's stays until it is told to go. Complete hides them all before the
 * object returns to its pool.
 */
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

void ReducePraiseValueTextEffect::Awake() {
    // Scale and sorting are read here, before a use can change them; Init would otherwise have
    // nothing original to restore.
    templateScale_ = transform().localScale();
    if (auto* canvas = GetComponent<eng::Canvas>()) {
        sortingLayer_ = canvas->sortingLayerName;
        sortingOrder_ = canvas->sortingOrder;
    }
    if (!textTemplate) return;
    for (int i = 0; i < kWarmTexts; ++i)
        if (eng::GameObject* copy = MakeCopy()) copy->SetActive(false);
}

void ReducePraiseValueTextEffect::Init(eng::Vector3 pos) {
    BeginPlay();
    transform().SetLocalScale(templateScale_);
    transform().SetPosition(pos);
    if (auto* canvas = GetComponent<eng::Canvas>()) {
        canvas->sortingLayerName = sortingLayer_;
        canvas->sortingOrder = sortingOrder_;
    }
}

eng::GameObject* ReducePraiseValueTextEffect::MakeCopy() {
    eng::GameObject* copy = eng::TemplateInstantiator::Instantiate(*textTemplate, &transform());
    if (copy) texts_.emplace_back(copy);
    return copy;
}

eng::GameObject* ReducePraiseValueTextEffect::CreateOneText(eng::Vector3 localPos, float value) {
    if (!Require(static_cast<bool>(textTemplate), "textTemplate")) return nullptr;
    eng::GameObject* copy = HiddenText();
    if (!copy) copy = MakeCopy();
    if (!copy) return nullptr;
    eng::GameObject* numObj = EffectParts::FindChild(*copy, "NumText");
    eng::Text* num = numObj ? numObj->GetComponent<eng::Text>() : nullptr;
    // The number goes into the template's text: a copy shown before holds its last number.
    eng::GameObject* patternObj = EffectParts::FindChild(*textTemplate, "NumText");
    eng::Text* pattern = patternObj ? patternObj->GetComponent<eng::Text>() : nullptr;
    if (!num || !pattern) {
        LogUtil::LogErr("Play once Text Effect Error, num Text is null");
        return copy;
    }
    // AppendPlaceHolders adds to the string, so the last number has to be cleared first. A pattern
    // "-{0}" with the number text "5" gives "-5"; filled from the copy's own text, a second
    // showing would find no "{0}" left.
    numberText_.clear();
    StrUtil::AppendPlaceHolders(numberText_, pattern->text, {ConfigText::ShortestText(value)});
    num->SetText(numberText_);
    copy->transform().SetLocalPosition(localPos);
    copy->SetActive(true);
    return copy;
}

eng::GameObject* ReducePraiseValueTextEffect::HiddenText() const {
    // The tutorial's copy is passed over even when hidden, so a normal number never takes it while
    // textForTutorial points to it.
    for (const auto& text : texts_)
        if (text && !text->activeSelf() && text.Get() != textForTutorial.Get()) return text.Get();
    return nullptr;
}

void ReducePraiseValueTextEffect::PlayOnceTextEffect(float value) {
    if (!isPlaying()) return;
    eng::GameObject* copy = CreateOneText({}, value);
    if (!copy) return;
    // The target is an absolute local position, and CreateOneText has put the copy back at zero,
    // so a reused copy rises the full 100 again.
    Own(eng::Tweens::MoveLocal(copy->transform(), {0, 100, 0}, 1), copy->transform())
        ->SetEase(eng::Ease::OutCubic)
        .OnComplete([ref = eng::Ref<eng::GameObject>(copy)] {
            if (ref) ref->SetActive(false);
        });
}

void ReducePraiseValueTextEffect::PlayOnceTextEffectForTutorial(float value, const std::string& sortingName) {
    textForTutorial = CreateOneText({}, value);
    // The canvas is the effect's own, not the copy's, so the raised sorting outlasts this number;
    // the next Init puts the saved one back.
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

void ReducePraiseValueTextEffect::Complete() {
    for (const auto& text : texts_)
        if (text) text->SetActive(false);
    // Clearing this makes the tutorial's copy available to HiddenText again in the next use.
    textForTutorial = nullptr;
    GiveBack();
}

}  // namespace game
