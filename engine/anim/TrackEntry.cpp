/*
 * Turns the time an entry has played into a time inside its animation.
 */
#include "engine/anim/TrackEntry.h"

#include <algorithm>
#include <cmath>

namespace eng {

TrackEntry::TrackEntry(const SkeletonAnimationData* animation, int trackIndex, bool loop)
    : animation_(animation), trackIndex_(trackIndex), loop_(loop) {}

float TrackEntry::AnimationTime() const {
    const float duration = animation_->duration;
    // Also keeps a zero duration out of fmod, which would give NaN.
    if (duration <= 0) return 0;
    if (!loop_) return std::min(trackTime_, duration);
    // With duration 2, a track time of 5 gives 1 here but 2 when not looping.
    return std::fmod(trackTime_, duration);
}

}  // namespace eng
