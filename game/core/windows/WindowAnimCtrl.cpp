/*
 * Starts the tweens of a window's mask and scale items and separately times the completion for the
 * same length. SetMask and SetScaleItem come before PlayInAnim; PlayOutAnim then reuses the same
 * targets. Targets are held as Refs, and one that is gone by then is skipped.
 */
#include "game/core/windows/WindowAnimCtrl.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "game/core/time/TimeMgr.h"
#include "game/core/util/LogUtil.h"

namespace game {

WindowAnimCtrl& WindowAnimCtrl::SetMask(eng::Image* img) {
    _mask = img;
    return *this;
}

WindowAnimCtrl& WindowAnimCtrl::SetScaleItem(const std::vector<eng::Transform*>& scaleItems) {
    _scaleItems.assign(scaleItems.begin(), scaleItems.end());
    return *this;
}

void WindowAnimCtrl::PlayInAnim(Action inAnimComplete) {
    if (eng::Image* mask = _mask.Get()) {
        // Read before the mask is cleared, as this is the alpha to fade back to: a mask set to 0.7
        // goes from 0 to 0.7.
        const float alpha = mask->color.a;
        mask->SetAlpha(0);
        eng::UiTweens::Fade(*mask, alpha, kInSeconds);
    }
    for (const auto& item : _scaleItems) {
        if (eng::Transform* t = item.Get()) {
            t->SetLocalScale(eng::Vector3::zero());
            // Items end at scale one, whatever scale they had before.
            eng::Tweens::Scale(*t, eng::Vector3::one(), kInSeconds)->SetEase(eng::Ease::OutBack);
        }
    }
    After(kInSeconds, std::move(inAnimComplete));
}

void WindowAnimCtrl::PlayOutAnim(Action outAnimComplete) {
    if (eng::Image* mask = _mask.Get()) eng::UiTweens::Fade(*mask, 0, kOutSeconds);
    for (const auto& item : _scaleItems)
        if (eng::Transform* t = item.Get())
            eng::Tweens::Scale(*t, eng::Vector3::zero(), kOutSeconds)->SetEase(eng::Ease::InQuad);
    After(kOutSeconds, std::move(outAnimComplete));
}

// Static, so a pending completion does not need the controller to exist any more.
void WindowAnimCtrl::After(float seconds, Action complete) {
    if (!complete) return;
    if (!TimeMgr::instance) {
        LogUtil::LogErr("window animation without a timer service: its completion cannot be timed");
        return;
    }
    TimeMgr::instance->DelayDo(seconds, std::move(complete));
}

}  // namespace game
