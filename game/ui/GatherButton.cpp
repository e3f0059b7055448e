/*
 * Shows a count against a target as a bar, a text and a pulse, and starts the bubble's event on a
 * tap. A refresh stores the counts through RefreshCounts first; SetProAddNum then writes the text,
 * sets the pulse and runs the bar to Fill. A language change rewrites the text alone.
 */
#include "game/ui/GatherButton.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "game/core/localisation/LocalizationMgr.h"
#include "game/ui/DynamicBubbleVessel.h"

namespace game {

float GatherButton::Fill() const {
    // With sizes 0.13 and 0.87, 5 of 10 gives 0.13 + 0.74 * 0.5 = 0.5. A target of 0 counts as
    // full, which also keeps zero out of the division below.
    if (proNum > needNum || (needNum > 0 && static_cast<float>(proNum) / static_cast<float>(needNum) >= 1) ||
        needNum == 0)
        return ProMaxSize;
    return ProMinSize + (ProMaxSize - ProMinSize) * static_cast<float>(proNum) / static_cast<float>(needNum);
}

void GatherButton::Awake() {
    LocalizationMgr::Instance().languageChange.AddListener(
        PlainEvent::Listener::Method(this, &GatherButton::WriteProTxt));
}

void GatherButton::OnDestroy() {
    LocalizationMgr::Instance().languageChange.RemoveListener(
        PlainEvent::Listener::Method(this, &GatherButton::WriteProTxt));
}

void GatherButton::MInit() {
    RefreshCounts();
    // Set at once, with no run, so the bar starts at the current counts.
    if (pro) pro->fillAmount = Fill();
    SetProTxt();
    if (btn) btn->onClick.AddListener(eng::Delegate<>::Lambda(this, "GatherButton.OnBtn", [this] { OnBtn(); }));
}

void GatherButton::SetProAndNeedNum(int pro_, int need_) {
    proNum = pro_;
    needNum = need_;
}

void GatherButton::SetProTxt() {
    WriteProTxt();
    if (proNum >= needNum) {
        // A pulse already running is kept, so repeated refreshes of a full bubble do not stack
        // tweens.
        if (!tw && body) {
            tw = eng::Tweens::Scale(*body, {1.1f, 1.1f, 1}, 1);
            tw->SetEase(eng::Ease::OutSine).SetLoops(-1, eng::LoopType::Yoyo);
        }
        return;
    }
    TryKillTw();
}

// "Claim" when the day's target is reached, else the counts.
void GatherButton::WriteProTxt() {
    if (!proTxt) return;
    if (proNum >= needNum)
        proTxt->SetText("<color=#6aa95a>" + LocalizationMgr::GetText("Common_Receive") + "</color>");
    else
        proTxt->SetText("<color=#7d6851>" + std::to_string(proNum) + " / " + std::to_string(needNum) + "</color>");
}

void GatherButton::TryKillTw() {
    if (!tw) return;
    tw->Kill();
    tw = nullptr;
    // The killed pulse may stop at any scale up to 1.1, so the body eases back to 1.
    if (body) eng::Tweens::Scale(*body, eng::Vector3::one(), 0.5f)->SetEase(eng::Ease::OutSine);
}

void GatherButton::SetProAddNum(std::function<void()> complete) {
    const float fill = Fill();
    eng::Log::Info("进度得到:" + std::to_string(fill));
    SetProTxt();
    if (!pro) {
        // With no bar to run, the caller's follow-up still has to happen.
        if (complete) complete();
        return;
    }
    eng::UiTweens::Fill(*pro, fill, 0.5f)->OnComplete(std::move(complete));
}

void GatherButton::PlayBubbleView() {
    RefreshCounts();
    SetProAddNum();
}

void GatherButton::OnBtn() {
    if (!TryStartEvent()) return;
    // Read after the start, so the bar runs to the counts as they stand once the event has begun.
    RefreshCounts();
    SetProAddNum();
    if (DynamicBubbleVessel::instance) DynamicBubbleVessel::instance->ManuallyHideBubbleByType(type, true);
    OnEventStarted();
}

}  // namespace game
