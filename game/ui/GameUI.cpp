/*
 * Sizes the interface to the camera, maps park positions onto the canvas and guards two overlays
 * with timed closes. Each lock or focus show cancels its pending close and schedules a new one
 * through CloseLater, while a normal release cancels it and hides the overlay. co belongs to the
 * input lock and co2 to the focus mask, so neither cancels the other. Without TimeMgr no close is
 * scheduled and an overlay stays on until it is released.
 */
#include "game/ui/GameUI.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/core/time/TimeMgr.h"
#include "game/ui/IMainPageEffects.h"

namespace game {

void GameUI::Init() { ResetScreenSize(); }

void GameUI::ResetScreenSize() {
    eng::Camera* camera = eng::Camera::main();
    if (!camera || camera->aspect() <= 0) {
        eng::Log::Error("GameUI: no park camera for the reference size");
        return;
    }
    // Aspect is width over height, so an aspect of 0.5 gives 750 by 1500.
    screenSize = {kReferenceWidth, kReferenceWidth / camera->aspect()};
}

eng::Vector2 GameUI::WorldToLocalPos(eng::Vector3 pos) const {
    eng::Camera* camera = eng::Camera::main();
    auto* rect = dynamic_cast<eng::RectTransform*>(&transform());
    if (!camera || !rect) return {};
    eng::Vector2 local;
    eng::RectTransformUtility::ScreenPointToLocalPointInRectangle(
        *rect, eng::RectTransformUtility::WorldToScreenPoint(camera, pos), camera, local);
    return local;
}

// Empties the caller's own handle, even without TimeMgr; LockFullScreen reads an empty co as no
// lock pending.
void GameUI::StopPending(eng::RoutineHandle& handle) {
    if (handle && TimeMgr::instance) TimeMgr::instance->StopDelayCor(handle);
    handle = {};
}

void GameUI::LockFullScreen(float comTime) {
    if (fullScreenMask) fullScreenMask->gameObject().SetActive(true);
    // A 3 s lock taken at 10 ends at 13; a 1 s lock at 11 would end at 12, so 13 is kept and the
    // new close waits 2 s. This must come before StopPending, which empties co and would make the
    // old end count as 0.
    const double end = std::max(co ? lockEndTime_ : 0.0, eng::Time::time + comTime);
    StopPending(co);
    lockEndTime_ = end;
    co = CloseLater(static_cast<float>(end - eng::Time::time), &GameUI::co, &GameUI::fullScreenMask,
                    "NotLock 未进行屏幕解锁，现在已解锁");
}

// After `seconds` of scaled time: forgets the pending close and, if the overlay is still on, closes it with an
// error line (its caller never released it).
eng::RoutineHandle GameUI::CloseLater(float seconds, eng::RoutineHandle GameUI::*pending,
                                      eng::Ref<eng::Image> GameUI::*overlay, const char* error) {
    if (!TimeMgr::instance) return {};
    // The component is looked up again when the delay ends, as it may be gone by then. The member
    // pointers let one body serve both overlays.
    return TimeMgr::instance->DelayDo(seconds, [self = eng::Ref<GameUI>(this), pending, overlay, error] {
        GameUI* ui = self.Get();
        if (!ui) return;
        ui->*pending = {};
        eng::Image* mask = (ui->*overlay).Get();
        if (!mask || !mask->gameObject().activeSelf()) return;
        eng::Log::Error(error);
        mask->gameObject().SetActive(false);
    });
}

void GameUI::UnlockFullScreen() {
    StopPending(co);
    if (fullScreenMask) fullScreenMask->gameObject().SetActive(false);
}

bool GameUI::IsFullScreenLocked() const { return fullScreenMask && fullScreenMask->gameObject().activeSelf(); }

void GameUI::ShowFocusMask() {
    if (!focusScreenMask) return;
    eng::Ref<GameUI> self(this);
    // Nothing is shown yet; the overlay comes on when the callback runs.
    IMainPageEffects::Get().SetFocusPointInMask(*focusScreenMask, [self](eng::Image& mask) {
        if (GameUI* ui = self.Get()) ui->OnFocusMaskReady(mask);
    });
}

void GameUI::OnFocusMaskReady(eng::Image& mask) {
    // Starts at zero before the object is switched on, so the darkness of an earlier show does not
    // flash up. SetLink ties the fade to the mask, whose raw pointer both lambdas keep.
    mask.material().SetFloat("_Transparency", 0);
    eng::Image* image = &mask;
    eng::Tweens::To<float>([image] { return image->material().GetFloat("_Transparency"); },
                           [image](float a) { image->material().SetFloat("_Transparency", a); }, kFocusMaskAlpha,
                           kFocusMaskFadeTime)
        ->SetEase(eng::Ease::InOutSine)
        .SetLink(mask);
    mask.gameObject().SetActive(true);
    StopPending(co2);
    co2 = CloseLater(kFocusMaskCloseTime, &GameUI::co2, &GameUI::focusScreenMask, "聚焦遮罩未关闭，现在已关闭");
}

void GameUI::CloseFocusMask() {
    StopPending(co2);
    if (focusScreenMask) focusScreenMask->gameObject().SetActive(false);
}

}  // namespace game
