#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/TemplateInstantiator.h"
#include "engine/tween/Ease.h"

namespace eng {
class Graphic;
class RectTransform;
class Text;
}

namespace game {

// The small helpers every upgrade window and row draws with.
namespace upgrade_ui {

template <class T>
void Show(const eng::Ref<T>& part, bool shown) {
    if (T* p = part.Get()) p->gameObject().SetActive(shown);
}

inline void Show(const eng::Ref<eng::GameObject>& part, bool shown) {
    if (eng::GameObject* p = part.Get()) p->SetActive(shown);
}

template <class T>
bool Shown(const eng::Ref<T>& part) {
    T* p = part.Get();
    return p && p->gameObject().activeSelf();
}

void SetText(const eng::Ref<eng::Text>& text, const std::string& value);
// The template's own text with "{0}" (and "{1}") filled.
void FillText(const eng::Ref<eng::Text>& text, const std::string& template_, const std::string& value0,
              const std::string& value1 = {});
// A shown copy of the row template's object under `father`, with its component; null (error line) without either.
template <class T>
T* NewRow(const eng::Ref<T>& prototype, eng::Transform* father) {
    T* row = prototype.Get();
    if (!row || !father) return nullptr;
    eng::GameObject* copy = eng::TemplateInstantiator::Instantiate(row->gameObject(), father);
    T* made = copy ? copy->GetComponent<T>() : nullptr;
    if (made) copy->SetActive(true);
    return made;
}
// Moves a list's content up by `dy` (a UI rectangle keeps its place in its anchored position).
void MoveContentY(eng::Transform* content, float dy);
// Tweens the rectangle's size; a running size tween of the same rectangle is killed first.
void TweenSize(eng::RectTransform& rect, eng::Vector2 size, float duration);
// Tweens the rectangle's anchored y; a running one of the same rectangle is killed first.
void TweenAnchoredY(eng::RectTransform& rect, float toY, float duration);
// Tweens the graphic's opacity; the tween ends with the graphic.
void TweenAlpha(eng::Graphic& graphic, float to, float duration, eng::Ease ease = eng::Ease::Linear);
// Ends the rectangle's size and position tweens where they are.
void KillTweens(eng::RectTransform& rect);
// A 1 s toast of the localised key.
void ToastKey(const std::string& key);
void ToastText(const std::string& text);
void PlayNoEnoughSound();

}  // namespace upgrade_ui
}  // namespace game
