#pragma once
#include <limits>
#include <memory>
#include <string>

#include "engine/anim/SkeletonAnimationData.h"
#include "engine/anim/SkeletonEventData.h"
#include "engine/core/Event.h"

namespace eng {

class TrackEntry;
using TrackEntryListener = Delegate<TrackEntry&>;
using TrackEventListener = Delegate<TrackEntry&, const SkeletonEventData&>;

// One animation playing (or queued) on a track of an AnimationState. Its own listeners run before the state's.
class TrackEntry {
public:
    TrackEntry(const SkeletonAnimationData* animation, int trackIndex, bool loop);

    const SkeletonAnimationData& animation() const { return *animation_; }
    const std::string& animationName() const { return animation_->name; }
    int trackIndex() const { return trackIndex_; }
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale; }
    // Seconds this entry has played (scaled by its time scale).
    float trackTime() const { return trackTime_; }
    // Current entries: seconds still to wait before playing. Queued entries: the previous entry's track time at
    // which this one takes over.
    float delay() const { return delay_; }
    // The track is cleared once the track time reaches this (empty animations); endless otherwise.
    float trackEnd() const { return trackEnd_; }
    // The time inside the animation: wrapped when looping, held at the end otherwise.
    float AnimationTime() const;
    // The entry queued to follow this one, or null.
    const std::shared_ptr<TrackEntry>& next() const { return next_; }

    Event<TrackEntry&> OnStart;
    // At every loop end of a looping animation; once at the end of a non-looping one.
    Event<TrackEntry&> OnComplete;
    Event<TrackEntry&> OnEnd;
    Event<TrackEntry&, const SkeletonEventData&> OnEvent;

private:
    friend class AnimationState;

    const SkeletonAnimationData* animation_;
    int trackIndex_;
    bool loop_;
    float timeScale_ = 1;
    float trackTime_ = 0;
    float delay_ = 0;
    float trackEnd_ = std::numeric_limits<float>::infinity();
    // No time has passed yet, so events at time 0 are still due.
    bool fresh_ = true;
    bool completedOnce_ = false;
    std::shared_ptr<TrackEntry> next_;
};

}  // namespace eng
