/*
 * Plays a story in three pages: an animation left by a tap or a time-out, an old photo to scratch
 * off, and a closing page, after which it destroys its object and calls the callback given to
 * Init. Control passes through delayed calls and tween completions that hold a Ref to the Plot, so
 * the chain ends quietly if the Plot has gone. Flags mark each page as passed, so when a player's
 * action and a time-out compete, the later one does nothing.
 */
#include "game/ui/Plot.h"

#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/WritableTexture.h"
#include "game/core/audio/AudioMgr.h"
#include "game/core/time/TimeMgr.h"
#include "game/core/util/LogUtil.h"
#include "game/services/AnalysisMgr.h"
#include "game/ui/GameUI.h"

namespace game {
namespace {

constexpr float kBandDelay = 0.5f;
constexpr float kBandSeconds = 0.6f;
constexpr float kFadeSeconds = 1.0f;
constexpr float kFingerDelay = 0.5f;
constexpr float kPhotoFadeSeconds = 0.3f;
constexpr float kCaptionOutSeconds = 0.25f;
constexpr float kStep3CaptionDelay = 4.5f;
constexpr float kStep3Hold = 3.0f;
constexpr float kStep3CaptionOutSeconds = 0.5f;
constexpr float kMusicOutSeconds = 1.5f;
// Matches the captions' timing: they start at 4.5 s, the first is fully in at 5.5 s and held for 3
// s, so it starts to leave at 8.5 s, just as the closing fade begins. A change to one of these
// values needs the others checked.
constexpr float kStep3Length = 8.5f;

void SetAlpha(eng::Graphic& graphic, float alpha) {
    graphic.color.a = alpha;
}

// Shows the graphic at alpha 0 and fades it in; the tween for a completion.
std::shared_ptr<eng::Tweener<float>> FadeIn(eng::Graphic& graphic, float seconds, float delay = 0) {
    graphic.gameObject().SetActive(true);
    // Set at once and not by the tween, so that a delayed graphic stays unseen during its delay.
    SetAlpha(graphic, 0);
    auto tween = eng::UiTweens::Fade(graphic, 1, seconds);
    tween->SetDelay(delay);
    return tween;
}

// The old photo of the scratch-off: a sepia picture with a darker rim, made when the template brings none.
void GiveOldPhotoPixels(EraseHandler& photo) {
    auto* raw = photo.gameObject().GetComponent<eng::RawImage>();
    // A texture brought by the template is kept; only an empty image is painted.
    if (!raw || raw->texture) return;
    auto* rect = static_cast<eng::RectTransform*>(&photo.transform());
    // At least 8 pixels each way, so a rect without a size gives neither an empty texture nor a
    // division by zero below.
    const int w = std::max(8, static_cast<int>(rect->rect().width));
    const int h = std::max(8, static_cast<int>(rect->rect().height));
    eng::WritableTexture pixels(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float dx = (x - w * 0.5f) / (w * 0.5f), dy = (y - h * 0.5f) / (h * 0.5f);
            // The rim is 0 at the centre and grows outwards: at a corner dx and dy are about 1 in
            // size, so it is 0.35 * 2 = 0.7 and leaves about 0.3 of the colour. The grain adds 0
            // to 16/170, about 0.09, in a pattern that is the same each time.
            const float rim = std::min(1.0f, 0.35f * (dx * dx + dy * dy));
            const float grain = ((x * 7 + y * 13) % 17) / 170.0f;
            const float k = 1.0f - rim + grain;
            pixels.SetPixel(x, y, eng::Color{0.62f * k, 0.5f * k, 0.36f * k, 1});
        }
    raw->SetPixels(pixels);
}

}  // namespace

void Plot::Start() {
    if (auto* canvas = GetComponent<eng::Canvas>()) canvas->worldCamera = eng::Camera::main();
    if (auto* up = upBoardTs.Get()) upBoardOriginLocalPos = {up->localPosition().x, up->localPosition().y};
    if (auto* bottom = bottomBoardTs.Get())
        bottomBoardOriginLocalPos = {bottom->localPosition().x, bottom->localPosition().y};
}

void Plot::Init(Action complete_) {
    complete = std::move(complete_);
    Report(1);
    Step1();
}

void Plot::Report(int step) {
    AnalysisMgr::Instance().LogPlotEvent(step);
}

// Binds a member function to a Ref, so a timer or tween that fires after the Plot has gone does
// nothing.
Plot::Action Plot::Guarded(void (Plot::*action)()) {
    return [self = eng::Ref<Plot>(this), action] {
        if (Plot* plot = self.Get()) (plot->*action)();
    };
}

void Plot::After(float seconds, void (Plot::*action)()) {
    After(seconds, Guarded(action));
}

void Plot::After(float seconds, Action action) {
    // Without a time manager the action is dropped, not run at once.
    if (TimeMgr::instance) TimeMgr::instance->DelayDo(seconds, std::move(action));
}

void Plot::PlayAnimation(const char* name) {
    // Not looped, and on track 0 like the others, so each page's animation replaces the one
    // before.
    if (auto* ske = skeGraphic.Get())
        if (auto* state = ske->animationState()) state->SetAnimation(0, name, false);
}

// Two timers start together: one arms the tap after kTapArmDelay, the other goes on unaided after
// kStepTimeOut. Whichever way leads to Step2 sets _hasPassStep1, and the other then stops at its
// check.
void Plot::Step1() {
    PlayAnimation("1");
    After(kTapArmDelay, [self = eng::Ref<Plot>(this)] {
        Plot* plot = self.Get();
        if (!plot || plot->_hasPassStep1) return;
        plot->BindOnceFullScreenClick([self] {
            if (Plot* p = self.Get()) {
                p->Step2();
                p->RemoveFullScreenClick();
            }
        });
    });
    After(kStepTimeOut, [self = eng::Ref<Plot>(this)] {
        Plot* plot = self.Get();
        if (!plot || plot->_hasPassStep1) return;
        // Sent in addition to the 2 that Step2 reports, so a page left by time-out can be told
        // from one left by a tap.
        Report(30);
        LogUtil::Log("保底");
        plot->Step2();
        plot->RemoveFullScreenClick();
    });
}

void Plot::Step2() {
    if (_hasPassStep1) return;
    Report(2);
    // Taps stay blocked while the bands slide away and the captions appear, until the finger is
    // shown.
    ShowBlockClickMask();
    _hasPassStep1 = true;
    PlayAnimation("2");
    After(kBandDelay, [self = eng::Ref<Plot>(this)] {
        if (Plot* plot = self.Get()) plot->HideBlackEdge(plot->Guarded(&Plot::ShowStep2Captions));
    });
}

void Plot::ShowStep2Captions() {
    if (auto* text = step2Text1.Get()) FadeIn(*text, kFadeSeconds);
    if (auto* text = step2Text2.Get()) {
        // The second caption waits for the first: fade-ins at 0 to 1 s and 1 to 2 s, then the
        // finger 0.5 s later, at 2.5 s. Only then is the tap mask removed, so scratching starts
        // after both captions can be read.
        FadeIn(*text, kFadeSeconds, kFadeSeconds)->OnComplete([self = eng::Ref<Plot>(this)] {
            if (Plot* plot = self.Get()) plot->After(kFingerDelay, [self] {
                    // The time-out may have finished the photo already; a finger shown now would
                    // point at nothing.
                    if (Plot* p = self.Get(); p && !p->_photoDone) {
                        p->RemoveBlockClickMask();
                        if (auto* f = p->finger.Get()) f->SetActive(true);
                    }
                });
        });
    }
    DoErasePhoto(Guarded(&Plot::PhotoDone));
    // This time-out counts from the captions, not from the first scratch, and carries the story on
    // if the photo is never uncovered.
    After(kStepTimeOut, [self = eng::Ref<Plot>(this)] {
        Plot* plot = self.Get();
        if (!plot || plot->_hasPassStep2 || plot->_photoDone) return;
        Report(31);
        plot->PhotoDone();
    });
}

void Plot::DoErasePhoto(Action done) {
    EraseHandler* photo = oldPhotoForErase.Get();
    if (!photo) {
        // The callback is not run here; the time-out set in ShowStep2Captions then moves the story
        // on.
        LogUtil::LogErr("Plot: no photo to scratch");
        return;
    }
    photo->gameObject().SetActive(true);
    GiveOldPhotoPixels(*photo);
    photo->Init(kEraseTouches, kErasePercent, std::move(done));
}

// The photo is uncovered (by the player or the time-out): once only, the story goes on to its last page.
void Plot::PhotoDone() {
    if (_photoDone) return;
    _photoDone = true;
    Report(3);
    auto next = [self = eng::Ref<Plot>(this)] {
        Plot* plot = self.Get();
        if (!plot) return;
        if (auto* p = plot->colorPhoto.Get()) p->gameObject().SetActive(false);
        if (auto* p = plot->oldPhotoForErase.Get()) p->gameObject().SetActive(false);
        if (auto* f = plot->finger.Get()) f->SetActive(false);
        if (auto* t = plot->step2Text2.Get()) eng::UiTweens::Fade(*t, 0, kCaptionOutSeconds);
        // Step3 hangs on the first caption's fade: 0.3 s for the photo and 0.25 s for the caption
        // make 0.55 s. Without that caption it follows at once.
        if (auto* t = plot->step2Text1.Get())
            eng::UiTweens::Fade(*t, 0, kCaptionOutSeconds)->OnComplete(plot->Guarded(&Plot::Step3));
        else
            plot->Step3();
    };
    auto* raw = oldPhotoForErase.Get() ? oldPhotoForErase->gameObject().GetComponent<eng::RawImage>() : nullptr;
    if (raw)
        eng::UiTweens::Fade(*raw, 0, kPhotoFadeSeconds)->OnComplete(next);
    else
        next();
}

void Plot::Step3() {
    if (_hasPassStep2) return;
    _hasPassStep2 = true;
    PlayAnimation("3");
    // Both delays count from now, so the closing does not depend on the captions being there.
    After(kStep3CaptionDelay, &Plot::ShowStep3Captions);
    After(kStep3Length, &Plot::Complete);
}

void Plot::ShowStep3Captions() {
    if (auto* text = step3Text2.Get()) FadeIn(*text, kFadeSeconds, kFadeSeconds);
    eng::Text* first = step3Text1.Get();
    if (!first) return;
    // Only the first caption drives the hold and the fade-out. The second fades in one second
    // later and leaves together with it.
    FadeIn(*first, kFadeSeconds)->OnComplete([self = eng::Ref<Plot>(this)] {
        if (Plot* plot = self.Get()) plot->After(kStep3Hold, [self] {
                Plot* p = self.Get();
                if (!p) return;
                Report(4);
                if (auto* t = p->step3Text1.Get()) eng::UiTweens::Fade(*t, 0, kStep3CaptionOutSeconds);
                if (auto* t = p->step3Text2.Get()) eng::UiTweens::Fade(*t, 0, kStep3CaptionOutSeconds);
                if (AudioMgr* audio = AudioMgr::Instance()) audio->BgmFadeOut(kMusicOutSeconds, nullptr);
            });
    });
}

// The mask fades to opaque, the story's pictures are switched off behind it, and it fades out
// again to uncover what lies beneath. With a mask this takes 1 + 1 = 2 s before the end; without
// one the story ends at once.
void Plot::Complete() {
    if (_completing) return;
    _completing = true;
    eng::Image* mask = upperFullScreenMask.Get();
    auto end = [self = eng::Ref<Plot>(this)] {
        Plot* plot = self.Get();
        if (!plot) return;
        Report(5);
        // Moved out of the Plot before Destroy, since the callback must outlive its owner; it runs
        // last, when the Plot's removal has already been requested.
        Action done = std::move(plot->complete);
        eng::GameObject::Destroy(&plot->gameObject());
        if (done) done();
    };
    if (!mask) {
        end();
        return;
    }
    FadeIn(*mask, kFadeSeconds)->OnComplete([self = eng::Ref<Plot>(this), end] {
        Plot* plot = self.Get();
        eng::Image* m = plot ? plot->upperFullScreenMask.Get() : nullptr;
        if (!m) return;
        if (auto* ske = plot->skeGraphic.Get()) ske->gameObject().SetActive(false);
        if (auto* bg = plot->bottomImg.Get()) bg->gameObject().SetActive(false);
        eng::UiTweens::Fade(*m, 0, kFadeSeconds)->OnComplete(end);
    });
}

// The image of the closing fade doubles as the tap blocker: active, but at alpha 0 and so unseen.
void Plot::ShowBlockClickMask() {
    if (eng::Image* mask = upperFullScreenMask.Get()) {
        SetAlpha(*mask, 0);
        mask->gameObject().SetActive(true);
    }
}

void Plot::RemoveBlockClickMask() {
    // Once the story is completing the same image carries the closing fade, so a late call must
    // not hide it.
    if (eng::Image* mask = upperFullScreenMask.Get(); mask && !_completing) mask->gameObject().SetActive(false);
}

void Plot::HideBlackEdge(Action done) {
    // The bands move to half the screen height above and below the centre: with a height of 1920,
    // to y = 960 and y = -960.
    const float half = GameUI::screenSize.y * 0.5f;
    if (auto* up = upBoardTs.Get()) {
        const eng::Vector3 p = up->localPosition();
        eng::Tweens::MoveLocal(*up, {p.x, half, p.z}, kBandSeconds)->SetEase(eng::Ease::OutQuad);
    }
    auto* bottom = bottomBoardTs.Get();
    if (!bottom) {
        // The callback belongs to the lower band's slide; without that band it runs at once, even
        // if the upper one is still moving.
        if (done) done();
        return;
    }
    const eng::Vector3 p = bottom->localPosition();
    auto tween = eng::Tweens::MoveLocal(*bottom, {p.x, -half, p.z}, kBandSeconds);
    tween->SetEase(eng::Ease::OutQuad);
    if (done) tween->OnComplete(std::move(done));
}

void Plot::BindOnceFullScreenClick(Action clickHandler) {
    if (auto* text = clickToContinueText.Get()) text->gameObject().SetActive(true);
    eng::Button* button = fullScreenBtn.Get();
    if (!button) return;
    button->gameObject().SetActive(true);
    // Earlier handlers are cleared first, so one tap cannot run two of them.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(clickHandler));
}

void Plot::RemoveFullScreenClick() {
    if (eng::Button* button = fullScreenBtn.Get()) {
        button->onClick.RemoveAllListeners();
        button->gameObject().SetActive(false);
    }
    if (auto* text = clickToContinueText.Get()) text->gameObject().SetActive(false);
}

}  // namespace game
