/*
 * Shows and hides the misbehaviour mark through DynamicBubbleVessel and pulses its body while it
 * is wanted. Show and Hide record the wish in originShouldShowBtn, which lets the mark return
 * after a hot sell has put it away. A tap goes to the main page, which handles the click and then
 * points a finger at the first misbehaviour.
 */
#include "game/ui/BadBehaviourExclamationMark.h"

#include "engine/tween/Tweens.h"
#include "game/core/audio/AudioMgr.h"
#include "game/core/events/EventMgr.h"
#include "game/core/time/TimeMgr.h"
#include "game/ui/DynamicBubbleVessel.h"
#include "game/ui/IMainPageQueries.h"

namespace game {

void BadBehaviourExclamationMark::Awake() {
    instance = this;
    btn = GetComponent<eng::Button>();
    if (btn) btn->onClick.AddListener(eng::Delegate<>::Method(this, &BadBehaviourExclamationMark::OnClick));
    EventMgr::Instance().hotSellStateChange.AddListener(
        eng::Delegate<bool>::Method(this, &BadBehaviourExclamationMark::OnHotSellStateChange));
}

void BadBehaviourExclamationMark::OnDestroy() {
    if (instance == this) instance = nullptr;
    EventMgr::Instance().hotSellStateChange.RemoveListener(
        eng::Delegate<bool>::Method(this, &BadBehaviourExclamationMark::OnHotSellStateChange));
}

void BadBehaviourExclamationMark::Update() {
    if (!progressBar) return;
    // Progress 0.25 leaves the bar at 0.75; with no misbehaviour to report the bar keeps its last
    // fill.
    if (const auto progress = IMainPageQueries::Get().GetFirstMisbehaviourProgress())
        progressBar->fillAmount = 1 - *progress;
}

void BadBehaviourExclamationMark::Show() {
    auto& queries = IMainPageQueries::Get();
    if (queries.ShouldShowBadBehaviourSortTutorial() && !gameObject().activeSelf() && TimeMgr::instance)
        TimeMgr::instance->DelayDo(kFingerDelay, [self = eng::Ref<BadBehaviourExclamationMark>(this)] {
            BadBehaviourExclamationMark* mark = self.Get();
            // Several delayed calls may be pending, so the flag lets just one of them place a
            // finger.
            if (!mark || mark->fingerOnMark_ || !mark->body) return;
            mark->fingerOnMark_ = true;
            IMainPageQueries::Get().ShowHintFingerOnMark(*mark->body);
        });
    originShouldShowBtn = true;
    if (DynamicBubbleVessel::instance)
        DynamicBubbleVessel::instance->SetBubbleOutView(DynamicBubbleType::ExclamationMarks, false, false);
    // Show may be called again while the mark is out; the test keeps one endless pulse instead of
    // stacking them.
    if (!zoomDTAni && body) {
        zoomDTAni = eng::Tweens::Scale(*body, {1.2f, 1.2f, 1}, 1);
        zoomDTAni->SetLoops(-1, eng::LoopType::Yoyo);
    }
}

void BadBehaviourExclamationMark::KillPulse() {
    if (zoomDTAni) zoomDTAni->Kill();
    zoomDTAni = nullptr;
    // A killed pulse stops anywhere between 1 and 1.2, so the scale is put back by hand.
    if (body) body->SetLocalScale(eng::Vector3::one());
}

void BadBehaviourExclamationMark::Hide() {
    originShouldShowBtn = false;
    // The finger is removed only if this mark placed it and no tap has cleared the flag since.
    if (fingerOnMark_) IMainPageQueries::Get().RemoveHintFingerOnMark();
    fingerOnMark_ = false;
    KillPulse();
    if (DynamicBubbleVessel::instance)
        DynamicBubbleVessel::instance->ManuallyHideBubbleByType(DynamicBubbleType::ExclamationMarks, false);
    onHide.Invoke();
}

void BadBehaviourExclamationMark::OnClick() {
    fingerOnMark_ = false;
    OnClickForTutorial();
    ShowFingerOnGuest();
}

void BadBehaviourExclamationMark::OnClickForTutorial() {
    IMainPageQueries::Get().OnExclamationMarkClick();
    if (AudioMgr* audio = AudioMgr::Instance()) audio->PlayCommonClickSound();
}

void BadBehaviourExclamationMark::ShowFingerOnGuest() { IMainPageQueries::Get().ShowFingerOnFirstMisbehaviour(); }

void BadBehaviourExclamationMark::OnHotSellStateChange(bool isStart) {
    if (!DynamicBubbleVessel::instance) return;
    // Goes straight to the vessel and not through Hide, which would clear originShouldShowBtn and
    // leave nothing to restore when the hot sell ends.
    if (isStart)
        DynamicBubbleVessel::instance->ManuallyHideBubbleByType(DynamicBubbleType::ExclamationMarks, false);
    else if (originShouldShowBtn)
        DynamicBubbleVessel::instance->SetBubbleOutView(DynamicBubbleType::ExclamationMarks, false, false);
}

}  // namespace game
