/*
 * Two clocks follow one clip: an unbounded elapsed time that decides which events were passed, and
 * a wrapped or clamped time for the position in the clip. Play resets both and marks the start as
 * fresh, so the first Advance also takes events at time 0. Later steps leave out their own start,
 * which the step before already covered. The reported pointers lead into the clip's event list.
 */
#include "engine/anim/ClipPlayer.h"

#include <algorithm>
#include <cmath>

namespace eng {

void ClipPlayer::Play(std::shared_ptr<const AnimationClip> clip) {
    clip_ = std::move(clip);
    time_ = 0;
    elapsed_ = 0;
    fresh_ = true;
}

void ClipPlayer::Stop() { Play(nullptr); }

float ClipPlayer::normalizedTime() const {
    return clip_ && clip_->length > 0 ? elapsed_ / clip_->length : 1.0f;
}

void ClipPlayer::Advance(float deltaTime, std::vector<const ClipEvent*>& out) {
    out.clear();
    if (!clip_ || deltaTime < 0) return;
    const float length = clip_->length;
    const float from = elapsed_;
    const float to = from + deltaTime;
    elapsed_ = to;
    if (!clip_->loop || length <= 0) {
        CollectEvents(from, std::min(to, length), fresh_, out);
        time_ = std::min(to, length);
    } else {
        // With length 2, a step from 1.5 to 2.5 visits cycles 0 and 1, so an event at 0.2 is
        // reached at 2.2.
        for (float cycle = std::floor(from / length); cycle * length <= to; cycle += 1)
            for (const auto& event : clip_->events) {
                const float t = cycle * length + event.time;
                if ((t > from || (fresh_ && t >= from)) && t <= to) out.push_back(&event);
            }
        time_ = std::fmod(to, length);
    }
    fresh_ = false;
}

void ClipPlayer::CollectEvents(float from, float to, bool includeFrom, std::vector<const ClipEvent*>& out) const {
    for (const auto& event : clip_->events)
        if ((event.time > from || (includeFrom && event.time >= from)) && event.time <= to) out.push_back(&event);
}

}  // namespace eng
