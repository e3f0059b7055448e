/*
 * A marker fills a bar over its duration and takes praise away at intervals until the bar is full,
 * and taps push the bar forward. The full bar leads to Complete, which informs the owner, ends the
 * text and the drain, and gives the object back to the pool. The same object then serves later
 * misbehaviours, so each return raises its use number and late callbacks compare against it.
 * Destruction from outside goes through OnDestroy and skips the owner's callback.
 */
#include "game/guests/badbehaviour/BadBehaviourObj.h"

#include <algorithm>
#include <exception>

#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "game/core/assets/ObjPoolMgr.h"
#include "game/core/audio/AudioMgr.h"
#include "game/core/config/GameConfig.h"
#include "game/core/config/GuestBadBehaviourConfigMgr.h"
#include "game/core/time/IntervalTimer.h"
#include "game/core/time/TimeMgr.h"
#include "game/core/util/LogUtil.h"
#include "game/effects/EffectMgr.h"
#include "game/effects/ReducePraiseValueTextEffect.h"
#include "game/guests/Guest.h"
#include "game/guests/GuestBadBehaviourMgr.h"
#include "game/services/AnalysisMgr.h"

namespace game {

void BadBehaviourObj::Awake() {
    intervalTimer = std::make_shared<IntervalTimer>();
    // Remembers the bar's normal sorting layer, which ResetForUse needs after a tutorial has moved
    // the bar to "Top".
    if (eng::GameObject* bar = progressBarContainer.Get())
        if (auto* canvas = bar->GetComponent<eng::Canvas>()) barSortingLayer = canvas->sortingLayerName;
}

void BadBehaviourObj::ResetForUse() {
    completed = false;
    hasClickedAtLeastOnce = false;
    doesClickUnderTheSpecifiedRate = false;
    textEffect = nullptr;
    if (isTutorial)
        if (eng::GameObject* bar = progressBarContainer.Get())
            if (auto* canvas = bar->GetComponent<eng::Canvas>()) canvas->sortingLayerName = barSortingLayer;
    isTutorial = false;
}

void BadBehaviourObj::Init(eng::Vector3 clickMaskLocalPos, eng::Vector3 clickSize, eng::Vector3 progressBarLocalPos,
                           float duration, eng::Transform* parent, GuestBehaviorEnum kind,
                           eng::SmallFunction<void()> completeCallback, Guest* guest) {
    // Must come before the new values are set, since a pooled marker still carries the flags of
    // its last use, and a leftover completed flag would block taps and draining.
    ResetForUse();
    if (eng::BoxCollider2D* collider = body.Get()) collider->size = {clickSize.x, clickSize.y};
    transform().SetParent(parent, false);
    transform().SetLocalPosition(clickMaskLocalPos);
    if (eng::GameObject* bar = progressBarContainer.Get()) bar->transform().SetLocalPosition(progressBarLocalPos);
    totalDuration = duration;
    config = GuestBadBehaviourConfigMgr::Instance().GetGuestBadBehaviourConfig(kind);
    behaviorEnum = kind;
    if (config && TimeMgr::instance) {
        if (!intervalTimer) intervalTimer = std::make_shared<IntervalTimer>();
        eng::Ref<BadBehaviourObj> self(this);
        // The tick carries the use it was started for. If that was use 4 and GiveBack has made it
        // 5, a late tick does nothing, even when the marker already serves another guest.
        TimeMgr::instance->IntervalByTimer(intervalTimer, config->intervalDuration, [self, current = use] {
            BadBehaviourObj* obj = self.Get();
            if (obj && obj->use == current) obj->IntervalHandle();
        });
        // Set only once the interval timer is started; Stop, Pause and Resume rely on it before
        // touching the timer.
        draining = true;
    }
    bindingGuest = guest;
    complete = std::move(completeCallback);
    // StartProgressBar works out the time from the fill, so a full bar left from the last use
    // would complete at once.
    SetFill(0);
    StartProgressBar();
    GuestBadBehaviourMgr::Instance().StartBadBehaviour(this);
    AnalysisMgr::Instance().GuestBadBehaviourHappen();
    RequestTextEffect();
}

void BadBehaviourObj::RequestTextEffect() {
    Guest* guest = bindingGuest.Get();
    if (!EffectMgr::instance || !guest) return;
    // Noted so that OnTextEffect can turn away a text that comes after this use has ended.
    textRequestUse = use;
    // A member hand-over builds nothing; one for a marker destroyed meanwhile ends the text instead.
    EffectMgr::instance->PlayReducePraiseValueTextEffect(
        guest->GetPosition(),
        eng::Delegate<ReducePraiseValueTextEffect*>::Method(this, &BadBehaviourObj::OnTextEffect));
}

void BadBehaviourObj::OnTextEffect(ReducePraiseValueTextEffect* effect) {
    if (!effect) return;
    // A text for a use already over, or one more than its use asked for, has nothing to count down.
    if (completed || textRequestUse != use || textEffect) {
        effect->Complete();
        return;
    }
    textEffect = effect;
    // The tutorial may have raised the marker before its text arrived, so the text is raised now.
    if (isTutorial) TrySetEffectSortingOrderForTutorial();
}

float BadBehaviourObj::GetProgress() const {
    const eng::Image* bar = progressBarImg.Get();
    return bar ? bar->fillAmount : 0.0f;
}

void BadBehaviourObj::SetFill(float fill) {
    if (eng::Image* bar = progressBarImg.Get()) bar->fillAmount = std::clamp(fill, 0.0f, 1.0f);
}

Guest* BadBehaviourObj::GetBindingGuest() const { return bindingGuest.Get(); }

void BadBehaviourObj::StartProgressBar() {
    // Without this, the old tween would go on writing the fill beside the new one and would
    // complete at its own time.
    if (tweener) tweener->Kill();
    tweener = nullptr;
    eng::Ref<BadBehaviourObj> self(this);
    // Only the empty part of the bar takes time: with a duration of 10 and a fill of 0.25, 7.5
    // remain.
    const float left = (1.0f - GetProgress()) * totalDuration;
    auto tween = eng::Tweens::To<float>(
        [self] { return self ? self->GetProgress() : 1.0f; },
        [self](float v) {
            if (BadBehaviourObj* obj = self.Get()) obj->SetFill(v);
        },
        1.0f, left);
    tween->OnComplete([self] {
        if (BadBehaviourObj* obj = self.Get()) obj->Complete();
    });
    tweener = tween;
}

void BadBehaviourObj::IntervalHandle() {
    if (!config || completed) return;
    GuestBadBehaviourMgr::Instance().OnBadBehaviourIntervalReducePraiseValue(config->subtractPraiseValue);
    if (ReducePraiseValueTextEffect* text = textEffect.Get()) text->PlayOnceTextEffect(config->subtractPraiseValue);
}

void BadBehaviourObj::OnClick() {
    if (completed) return;
    // A tap adds its share of the configured duration: a reduction of 1 on a duration of 10 adds
    // 0.1. SetFill stops it at 1.
    SetFill(GetProgress() + GameConfig::badBehaviourClickReduceDuration / GameConfig::badBehaviourDuration);
    if (AudioMgr* audio = AudioMgr::Instance()) audio->PlayCommonClickSound();
    hasClickedAtLeastOnce = true;
    // Judged on the fill after the tap: a rate of 0.2 needs at least 0.8. Once set, the flag holds
    // until the next use.
    if (GetProgress() >= 1.0f - GameConfig::GetPublicityBubbleSpecifiedRate) doesClickUnderTheSpecifiedRate = true;
    onClick.Invoke();
    // The remaining time shrinks by the tap's share; a full bar completes at once.
    StartProgressBar();
}

void BadBehaviourObj::Guard(const char* step, const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& e) {
        LogUtil::LogWarn(std::string("bad behaviour completion, ") + step + ": " + e.what());
    } catch (...) {
        LogUtil::LogWarn(std::string("bad behaviour completion, ") + step + ": unknown exception");
    }
}

void BadBehaviourObj::Complete() {
    if (completed) return;
    // Set before the steps run, so a step that leads back here, or to a tap or an interval tick,
    // finds the marker finished.
    completed = true;
    tweener = nullptr;
    // Each step on its own, so one failing step never leaves the praise draining.
    if (hasClickedAtLeastOnce) Guard("analytics", [] { AnalysisMgr::Instance().GuestBadBehaviourSuccessEliminate(); });
    if (doesClickUnderTheSpecifiedRate && !isTutorial)
        Guard("publicity", [this] { GuestBadBehaviourMgr::Instance().EarnPublicityBubble(this); });
    // A pooled marker leaves its holder before the owner hears of it: an owner may take the holder away (litter
    // goes with its marker), and the marker must not go with it.
    if (eng::Transform* pool = ObjPoolMgr::PoolParentOf(&gameObject())) transform().SetParent(pool, true);
    if (complete) Guard("owner", [this] { complete(); });
    Guard("text", [this] {
        if (ReducePraiseValueTextEffect* text = textEffect.Get()) text->Complete();
    });
    // The drain stops before the manager hears of the finish, so no further praise is taken for
    // this marker.
    Guard("drain", [this] { Stop(); });
    Guard("finish", [this] { GuestBadBehaviourMgr::Instance().BehaviourFinish(this); });
    // Comes last because it clears the callback, guest and text that the steps above still use.
    GiveBack();
}

void BadBehaviourObj::GiveBack() {
    // Raised first, so holds and ticks of the ended use are void before the pool can hand the
    // marker out again.
    ++use;
    if (tweener) tweener->Kill();
    tweener = nullptr;
    Stop();
    // Listeners belong to one use; left in place, they would also hear the taps of the next.
    onClick.RemoveAllListeners();
    complete = nullptr;
    bindingGuest = nullptr;
    textEffect = nullptr;
    config = nullptr;
    // Released only after the fields are cleared, so the next taker finds nothing of this use.
    ObjPoolMgr::Release(&gameObject());
}

void BadBehaviourObj::Stop() {
    // Makes a repeated call harmless: Complete stops the drain and GiveBack calls here again.
    if (!draining) return;
    draining = false;
    intervalTimer->Stop();
    intervalTimer->RemoveFromTimeMgr();
}

// Bar and drain halt together; were only the bar paused, praise would go on falling during the
// pause.
void BadBehaviourObj::Pause() {
    if (tweener) tweener->Pause();
    if (draining) intervalTimer->Pause();
}

void BadBehaviourObj::Resume() {
    if (tweener) tweener->Play();
    if (draining) intervalTimer->Resume();
}

void BadBehaviourObj::TrySetEffectSortingOrderForTutorial() {
    // Set even when no text is there yet, since OnTextEffect reads it. It also keeps Complete from
    // granting the publicity bubble.
    isTutorial = true;
    if (ReducePraiseValueTextEffect* text = textEffect.Get()) text->SetSortingLayer("Top", 10000);
    if (eng::GameObject* bar = progressBarContainer.Get())
        if (auto* canvas = bar->GetComponent<eng::Canvas>()) canvas->sortingLayerName = "Top";
}

void BadBehaviourObj::OnDestroy() {
    // Destroyed from outside: the drain stops and the marker leaves the list without a completion.
    if (tweener) tweener->Kill();
    tweener = nullptr;
    Stop();
    // A completed marker has already ended its text and reported its finish, so only an unfinished
    // one does so here.
    if (!completed) {
        if (ReducePraiseValueTextEffect* text = textEffect.Get()) text->Complete();
        GuestBadBehaviourMgr::Instance().ForgetMarker(this);
    }
}

}  // namespace game
