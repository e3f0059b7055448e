/*
 * Plays skeleton animations on numbered tracks, each a chain of entries of which only the head
 * plays. The Set and Add calls make an entry and pass it to SetCurrent or Enqueue; Update moves
 * each head forward through AdvanceTrack, which fires what lies within the step and hands over to
 * the queued entry. Listeners run in the middle of these steps and may change the tracks, so
 * entries are held by shared_ptr and IsCurrent is asked before the code goes on with one.
 */
#include "engine/anim/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/RecyclingAllocator.h"

namespace eng {
namespace {

const SkeletonAnimationData& EmptyAnimation() {
    // Entries are given a bare pointer to their animation; a static keeps the one for empty
    // entries valid however long they live.
    static const SkeletonAnimationData empty = [] {
        SkeletonAnimationData animation;
        animation.name = AnimationState::kEmptyAnimationName;
        return animation;
    }();
    return empty;
}

// The track time at which a queued entry takes over from `last` when asked for with `delay`.
float TakeOverTime(const TrackEntry& last, float delay) {
    if (delay > 0) return delay;
    const float duration = last.animation().duration;
    float complete = duration;
    // The end of the loop now playing: with duration 2 and track time 3 that is 4, and a delay of
    // -0.5 gives 3.5. At exactly 4 it is already 6.
    if (last.loop() && duration > 0) complete = duration * (std::floor(last.trackTime() / duration) + 1);
    return std::max(complete + delay, 0.0f);
}

// Entries come and go with every animation played; their memory is reused.
std::shared_ptr<TrackEntry> MakeEntry(const SkeletonAnimationData* animation, int track, bool loop) {
    return std::allocate_shared<TrackEntry>(RecyclingAllocator<TrackEntry>{}, animation, track, loop);
}

}  // namespace

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    tracks_.reserve(kTracksKept);
}

void AnimationState::KeepEntryRoom() {
    constexpr size_t kept = RecyclingAllocator<TrackEntry>::kKept;
    std::vector<std::shared_ptr<TrackEntry>> made;
    made.reserve(kept);
    // All are held at once so that each takes its own block; made and dropped one by one, they
    // could share a single recycled one.
    for (size_t i = 0; i < kept; ++i) made.push_back(MakeEntry(&EmptyAnimation(), 0, false));
}

std::shared_ptr<TrackEntry> AnimationState::NewEntry(int track, const std::string& name, bool loop) {
    if (track < 0) {
        Log::Error("Animation track index negative: " + std::to_string(track));
        return nullptr;
    }
    const SkeletonAnimationData* animation = data_->FindAnimation(name);
    if (!animation) {
        Log::Error("Animation not found: " + name + " (skeleton " + data_->name + ")");
        return nullptr;
    }
    return MakeEntry(animation, track, loop);
}

std::shared_ptr<TrackEntry> AnimationState::NewEmptyEntry(int track, float mixDuration) {
    if (track < 0) return nullptr;
    auto entry = MakeEntry(&EmptyAnimation(), track, false);
    // AdvanceTrack clears the track once this time is reached; a negative duration counts as 0 and
    // ends at the first advance.
    entry->trackEnd_ = std::max(mixDuration, 0.0f);
    return entry;
}

// The returned entry may already be off its track when an end or start listener played something
// else.
std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int track, const std::string& name, bool loop) {
    auto entry = NewEntry(track, name, loop);
    if (entry) SetCurrent(track, entry);
    return entry;
}

std::shared_ptr<TrackEntry> AnimationState::SetEmptyAnimation(int track, float mixDuration) {
    auto entry = NewEmptyEntry(track, mixDuration);
    if (entry) SetCurrent(track, entry);
    return entry;
}

std::shared_ptr<TrackEntry> AnimationState::AddAnimation(int track, const std::string& name, bool loop, float delay) {
    auto entry = NewEntry(track, name, loop);
    return entry ? Enqueue(track, std::move(entry), delay) : nullptr;
}

std::shared_ptr<TrackEntry> AnimationState::AddEmptyAnimation(int track, float mixDuration, float delay) {
    auto entry = NewEmptyEntry(track, mixDuration);
    return entry ? Enqueue(track, std::move(entry), delay) : nullptr;
}

std::shared_ptr<TrackEntry> AnimationState::Enqueue(int track, std::shared_ptr<TrackEntry> entry, float delay) {
    EnsureTrack(track);
    if (!tracks_[track]) {
        // The entry becomes current at once and its start fires inside this call, although
        // AdvanceTrack still has the delay to count down before its time moves.
        entry->delay_ = std::max(delay, 0.0f);
        SetCurrent(track, entry);
        return entry;
    }
    TrackEntry* last = tracks_[track].get();
    while (last->next_) last = last->next_.get();
    entry->delay_ = TakeOverTime(*last, delay);
    last->next_ = entry;
    return entry;
}

void AnimationState::SetCurrent(int track, std::shared_ptr<TrackEntry> entry) {
    EnsureTrack(track);
    std::shared_ptr<TrackEntry> old = std::move(tracks_[track]);
    // The new entry is in place before the end fires, so listeners see it as current and may
    // replace it; then its own start is not fired.
    tracks_[track] = entry;
    if (old) {
        // Drops whatever was queued. In a hand-over AdvanceTrack still holds the successor, whose
        // own queue stays intact.
        old->next_.reset();
        FireEnd(*old);
    }
    if (IsCurrent(track, entry)) FireStart(*entry);
}

void AnimationState::ClearTrack(int track) {
    if (track < 0 || track >= static_cast<int>(tracks_.size()) || !tracks_[track]) return;
    std::shared_ptr<TrackEntry> old = std::move(tracks_[track]);
    old->next_.reset();
    FireEnd(*old);
}

void AnimationState::ClearTracks() {
    // The size is read again each time because an end listener may add tracks. What a listener
    // plays on a track already passed stays.
    for (int i = 0; i < static_cast<int>(tracks_.size()); ++i) ClearTrack(i);
}

void AnimationState::Reset() {
    tracks_.clear();
    timeScale = 1;
    OnStart.Clear();
    OnComplete.Clear();
    OnEnd.Clear();
    OnEvent.Clear();
}

std::shared_ptr<TrackEntry> AnimationState::GetCurrent(int track) const {
    if (track < 0 || track >= static_cast<int>(tracks_.size())) return nullptr;
    return tracks_[track];
}

void AnimationState::Update(float deltaTime) {
    const float delta = deltaTime * timeScale;
    for (int i = 0; i < static_cast<int>(tracks_.size()); ++i)
        if (tracks_[i]) AdvanceTrack(i, delta);
}

void AnimationState::AdvanceTrack(int track, float delta) {
    std::shared_ptr<TrackEntry> entry = tracks_[track];
    while (entry) {
        // A delay on the current entry is waiting time: 0.3 left and a step of 0.5 leave 0.2 to
        // play. On a queued entry the same field is the track time of its predecessor at which it
        // takes over.
        if (entry->delay_ > 0) {
            if (delta < entry->delay_) {
                entry->delay_ -= delta;
                return;
            }
            delta -= entry->delay_;
            entry->delay_ = 0;
        }
        const float scale = entry->timeScale_;
        const float from = entry->trackTime_;
        const float to = from + delta * scale;
        std::shared_ptr<TrackEntry> next = entry->next_;
        const bool handOver = next && to >= next->delay_;
        // The step is cut at the take-over time so the old entry fires nothing beyond it. When
        // that time has already passed, max keeps the track time from running backwards.
        const float end = handOver ? std::max(next->delay_, from) : to;
        if (!FireCrossings(track, entry, from, end)) return;
        entry->trackTime_ = end;
        entry->fresh_ = false;
        if (handOver) {
            // The unused part goes to the successor in unscaled seconds: from 0.8 with scale 2 and
            // delta 0.5, a take-over at 1.0 leaves (1.8 - 1.0) / 2 = 0.4.
            const float leftover = scale > 0 ? (to - end) / scale : 0.0f;
            // The take-over time is used up; left as it was, the next pass would wait for it
            // again.
            next->delay_ = 0;
            SetCurrent(track, next);
            if (!IsCurrent(track, next)) return;
            entry = next;
            delta = leftover;
            continue;
        }
        if (entry->trackTime_ >= entry->trackEnd_) ClearTrack(track);
        return;
    }
}

bool AnimationState::FireCrossings(int track, const std::shared_ptr<TrackEntry>& entry, float from, float to) {
    const SkeletonAnimationData& animation = *entry->animation_;
    const float duration = animation.duration;
    // Events exactly at `from` were fired by the step that ended there, except before the first step.
    const auto due = [&](float t) { return (t > from || (entry->fresh_ && t >= from)) && t <= to; };
    // Track time runs on past the duration here, so the flag keeps completion to a single firing.
    // A looping animation of zero duration also comes this way, which avoids dividing by zero
    // below.
    if (!entry->loop_ || duration <= 0) {
        for (const auto& event : animation.events)
            if (due(event.time) && event.time <= duration && !FireEvent(track, entry, event)) return false;
        if (!entry->completedOnce_ && to >= duration) {
            entry->completedOnce_ = true;
            return FireComplete(track, entry);
        }
        return true;
    }
    // Visits each loop the step touches. With duration 1, a step from 0.75 to 2.25 completes at 1
    // and 2, and an event at 0.5 fires once, at 1.5. A loop's completion comes before the events
    // at the start of the next.
    for (float cycle = std::floor(from / duration);; cycle += 1) {
        const float start = cycle * duration;
        if (start > to) break;
        for (const auto& event : animation.events)
            if (due(start + event.time) && !FireEvent(track, entry, event)) return false;
        const float loopEnd = start + duration;
        if (due(loopEnd) && loopEnd > from) {
            entry->completedOnce_ = true;
            if (!FireComplete(track, entry)) return false;
        }
    }
    return true;
}

bool AnimationState::FireEvent(int track, const std::shared_ptr<TrackEntry>& entry, const SkeletonEventData& event) {
    entry->OnEvent.Invoke(*entry, event);
    // The entry's own listeners come first; if they take it off the track, the state's listeners
    // do not hear of it.
    if (!IsCurrent(track, entry)) return false;
    OnEvent.Invoke(*entry, event);
    return IsCurrent(track, entry);
}

bool AnimationState::FireComplete(int track, const std::shared_ptr<TrackEntry>& entry) {
    entry->OnComplete.Invoke(*entry);
    if (!IsCurrent(track, entry)) return false;
    OnComplete.Invoke(*entry);
    return IsCurrent(track, entry);
}

void AnimationState::FireStart(TrackEntry& entry) {
    entry.OnStart.Invoke(entry);
    OnStart.Invoke(entry);
}

// The entry has left its track by now, so there is no IsCurrent check between the two calls.
void AnimationState::FireEnd(TrackEntry& entry) {
    entry.OnEnd.Invoke(entry);
    OnEnd.Invoke(entry);
}

bool AnimationState::IsCurrent(int track, const std::shared_ptr<TrackEntry>& entry) const {
    // The bounds check matters after a listener calls Reset, which leaves no tracks at all.
    return track < static_cast<int>(tracks_.size()) && tracks_[track] == entry;
}

void AnimationState::EnsureTrack(int track) {
    // Tracks are only added here, as null slots. The index must not be negative, which NewEntry
    // and NewEmptyEntry see to.
    if (track >= static_cast<int>(tracks_.size())) tracks_.resize(track + 1);
}

}  // namespace eng
