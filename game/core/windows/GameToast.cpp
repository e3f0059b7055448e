/*
 * Runs a toast through chained tweens: the end of the text's fade-in starts FadeOut, whose delay
 * is the time the toast stays readable, and the end of the text's fade-out destroys the object.
 */
#include "game/core/windows/GameToast.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiTweens.h"

namespace game {

void GameToast::Show(const std::string& context, float showTime) {
    eng::Text* text = contextText.Get();
    if (!text) {
        eng::Object::Destroy(&gameObject());
        return;
    }
    text->SetText(context);
    // The background is optional and only fades alongside; the text's tween alone drives the
    // sequence.
    if (eng::Image* bg = bgImg.Get()) eng::UiTweens::Fade(*bg, 1, kFadeSeconds);
    // Holds a Ref instead of a bare this, so a toast destroyed during the fade is skipped.
    eng::UiTweens::Fade(*text, 1, kFadeSeconds)->OnComplete([self = eng::Ref<GameToast>(this), showTime] {
        if (GameToast* toast = self.Get()) toast->FadeOut(showTime);
    });
}

void GameToast::FadeOut(float delay) {
    if (eng::Image* bg = bgImg.Get()) eng::UiTweens::Fade(*bg, 0, kFadeSeconds)->SetDelay(delay);
    eng::UiTweens::Fade(*contextText, 0, kFadeSeconds)->SetDelay(delay).OnComplete([self = eng::Ref<GameToast>(this)] {
        if (GameToast* toast = self.Get()) eng::Object::Destroy(&toast->gameObject());
    });
}

}  // namespace game
