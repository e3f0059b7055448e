/*
 * Plays the offer view's entrance and exit as steps on delayed timers that start together. The
 * entrance first puts the parts into their hidden state, then reveals the description at 0.3 s,
 * the profit at 0.6 s and the buttons at 0.9 s. The exit is driven by the skeleton: when animation
 * "3" completes, the caller's action runs, while the sound, particles and mask follow their own
 * times. Callbacks hold a Ref to the view and check it before touching its parts.
 */
#include "game/features/events/hotsell/HotSellPageAnim1.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "game/core/audio/AudioMgr.h"
#include "game/core/util/StrUtil.h"

namespace game {

std::string HotSellPageAnim1::Num255ToAlpha16(int value) {
    char text[8];
    // Clamping keeps the result at two digits: 10 gives "0a", 300 gives "ff" and -5 gives "00".
    std::snprintf(text, sizeof text, "%02x", value < 0 ? 0 : (value > 255 ? 255 : value));
    return text;
}

void HotSellPageAnim1::Start() {
    // PlayInAnim calls this itself and the engine may call it as well. A second pass would hide
    // parts that are already appearing and store a description whose placeholder has been filled
    // in.
    if (_prepared) return;
    _prepared = true;
    if (desc1Text) {
        descOriginText = desc1Text->text;
        desc1Text->SetAlpha(0);
    }
    if (profitTextContainer) {
        profitTextContainer->alpha = 0;
        profitTextContainer->transform().SetLocalScale({0.6f, 1, 1});
    }
    for (const auto* button : {&btn1, &btn2, &btn3})
        if (eng::Button* b = button->Get()) b->transform().SetLocalScale({0, 0, 0});
}

void HotSellPageAnim1::After(float delay, Action action) {
    // A tween whose values are thrown away serves as the timer; linking it to the game object ties
    // the wait to the view's life.
    auto tween = eng::Tweens::To<float>([] { return 0.f; }, [](float) {}, 1.f, delay);
    tween->SetLink(gameObject()).OnComplete(std::move(action));
}

void HotSellPageAnim1::SetDescAlpha(int alpha) {
    // Each step starts from the stored original, since the displayed text no longer has the
    // placeholder.
    if (desc1Text) desc1Text->SetText(StrUtil::ReplacePlaceHolder(descOriginText, Num255ToAlpha16(alpha)));
}

void HotSellPageAnim1::PlaySkeleton(const char* name, bool loop) {
    if (skeAnim && skeAnim->animationState()) skeAnim->animationState()->SetAnimation(0, name, loop);
}

void HotSellPageAnim1::PlayInAnim() {
    Start();
    _leaving = false;
    if (desc1Text) desc1Text->SetText(StrUtil::ReplacePlaceHolder(descOriginText, "00"));
    PlaySkeleton("1", false);
    eng::Ref<HotSellPageAnim1> self(this);
    After(0.3f, [self] {
        HotSellPageAnim1* view = self.Get();
        if (!view || !view->desc1Text) return;
        eng::UiTweens::Fade(*view->desc1Text, 1, 0.3f);
        // Two fades run together for 0.3 s: the text's own alpha, and the hexadecimal alpha
        // written into its wording, counted from 0 to 255. Both start at zero, so both have to
        // rise for the text to show.
        auto count = std::make_shared<int>(0);
        eng::Tweens::To<int>([count] { return *count; },
                             [self, count](int v) {
                                 *count = v;
                                 if (HotSellPageAnim1* w = self.Get()) w->SetDescAlpha(v);
                             },
                             255, 0.3f)
            ->SetLink(view->gameObject());
    });
    After(0.6f, [self] {
        HotSellPageAnim1* view = self.Get();
        if (!view || !view->profitTextContainer) return;
        eng::UiTweens::Fade(*view->profitTextContainer, 1, 0.3f);
        // A delay of 0.1 s plus 0.2 s of scaling ends together with the 0.3 s fade.
        eng::Tweens::Scale(view->profitTextContainer->transform(), {1, 1, 1}, 0.2f)->SetDelay(0.1f);
    });
    After(0.9f, [self] {
        HotSellPageAnim1* view = self.Get();
        if (!view) return;
        std::shared_ptr<eng::Tween> last;
        for (const auto* button : {&view->btn1, &view->btn2, &view->btn3})
            if (eng::Button* b = button->Get()) {
                // The buttons share start and duration, so the last tween made can stand for the
                // whole group when completion is raised, at about 1.3 s. If no button is set, the
                // event is raised at once.
                last = eng::Tweens::Scale(b->transform(), {1, 1, 1}, 0.4f);
                last->SetEase(eng::Ease::OutBack);
            }
        auto raise = [self] {
            if (HotSellPageAnim1* w = self.Get()) w->inAnimComplete.Invoke();
        };
        if (last)
            last->OnComplete(raise);
        else
            raise();
    });
    // An offer taken while it still pops in is already playing its way out: its "3" must run to its end.
    After(1.2f, [self] {
        HotSellPageAnim1* view = self.Get();
        if (view && !view->_leaving) view->PlaySkeleton("2", true);
    });
}

void HotSellPageAnim1::PlayOutEffect(Action complete) {
    // Set before anything else, so the entrance's 1.2 s timer does not replace "3" with the idle
    // loop.
    _leaving = true;
    if (page1Container) eng::UiTweens::Fade(*page1Container, 0, 0.3f);
    eng::Ref<HotSellPageAnim1> self(this);
    // The flag lets the action run once even if the track entry reports completion again.
    auto started = std::make_shared<bool>(false);
    auto startHotSell = [self, complete, started] {
        if (*started) return;
        *started = true;
        if (HotSellPageAnim1* view = self.Get()) view->PlaySkeleton("4", true);
        // Runs even if the view has gone, because the caller waits for it.
        if (complete) complete();
    };
    std::shared_ptr<eng::TrackEntry> entry;
    if (skeAnim && skeAnim->animationState()) entry = skeAnim->animationState()->SetAnimation(0, "3", false);
    // Without a skeleton or a track entry no completion would arrive, so the hot sell starts
    // immediately.
    if (entry)
        entry->OnComplete.Add(eng::Delegate<eng::TrackEntry&>::Lambda(
            this, "HotSellPageAnim1.OutComplete", [startHotSell](eng::TrackEntry&) { startHotSell(); }));
    else
        startHotSell();
    if (AudioMgr* audio = AudioMgr::Instance()) audio->PlayBgmFadeOutAndFadeIn(BgmEnum::HotSell, true);
    After(0.5f, [self] {
        if (HotSellPageAnim1* view = self.Get()) view->PlayColorBeltVfx();
    });
    After(1.0f, [self] {
        HotSellPageAnim1* view = self.Get();
        if (!view || !view->maskImg) return;
        // The mask is switched off only after its fade, about 1.3 s after the exit began.
        eng::UiTweens::Fade(*view->maskImg, 0, 0.3f)->OnComplete([self] {
            HotSellPageAnim1* w = self.Get();
            if (w && w->maskImg) w->maskImg->gameObject().SetActive(false);
        });
    });
}

void HotSellPageAnim1::PlayColorBeltVfx() {
    for (const auto& fx : colorBeltVfx)
        if (fx) fx->Play();
    if (AudioMgr* audio = AudioMgr::Instance()) audio->PlayEffectSound(EffectSoundEnum::HotSellBigGuns, 1);
}

}  // namespace game
