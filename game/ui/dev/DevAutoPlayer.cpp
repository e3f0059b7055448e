/*
 * Keeps the handle of one timer so that it can be removed later; without the timer service nothing
 * starts.
 */
#include "game/ui/dev/DevAutoPlayer.h"

#include "game/core/time/TimeMgr.h"

namespace game {

// Call Stop before starting again, or the first timer's handle is overwritten.
void DevAutoPlayer::StartTimer(float interval, std::function<void()> tick) {
    if (!TimeMgr::instance) return;
    _timer = TimeMgr::instance->IntervalByTimer(interval, std::move(tick));
}

void DevAutoPlayer::Stop() {
    if (_timer && TimeMgr::instance) TimeMgr::instance->RemoveCountDownTimer(_timer.get());
    _timer.reset();
}

void DevAutoPlayer::OnDestroy() {
    Stop();
}

}  // namespace game
