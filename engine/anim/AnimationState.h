#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/TrackEntry.h"

namespace eng {

// Tracks of animations over one skeleton's data, advanced only by explicit Update calls. Listeners fire inside
// Update (complete, event, the end of a replaced entry and the start of its successor) and inside Set/Clear calls
// (start, end); they may set, add or clear animations, also on their own track.
class AnimationState {
public:
    static constexpr const char* kEmptyAnimationName = "<empty>";

    // Tracks a state has room for from the start (more are added when asked for).
    static constexpr size_t kTracksKept = 2;

    explicit AnimationState(std::shared_ptr<const SkeletonData> data);

    // Makes the memory for as many track entries at once as their recycler keeps, and leaves it kept for later
    // entries, so a park's busiest moment does not reach the heap for them in play.
    static void KeepEntryRoom();

    // Replaces the track's animation (and whatever was queued on it). An unknown name logs an error and leaves the
    // track as it is; the result is then null.
    std::shared_ptr<TrackEntry> SetAnimation(int track, const std::string& name, bool loop);
    // Queues the animation after the track's last entry: with delay <= 0 it takes over when that entry next
    // completes (plus delay), otherwise delay seconds after that entry started. On an empty track it plays after
    // delay seconds.
    std::shared_ptr<TrackEntry> AddAnimation(int track, const std::string& name, bool loop, float delay);
    // An animation of no content that clears the track after mixDuration seconds.
    std::shared_ptr<TrackEntry> SetEmptyAnimation(int track, float mixDuration);
    std::shared_ptr<TrackEntry> AddEmptyAnimation(int track, float mixDuration, float delay);
    void ClearTrack(int track);
    void ClearTracks();
    // Drops every track and every listener without firing anything: the state is as new.
    void Reset();

    std::shared_ptr<TrackEntry> GetCurrent(int track) const;
    const std::vector<std::shared_ptr<TrackEntry>>& tracks() const { return tracks_; }
    const SkeletonData& data() const { return *data_; }

    void Update(float deltaTime);

    float timeScale = 1;

    Event<TrackEntry&> OnStart;
    Event<TrackEntry&> OnComplete;
    Event<TrackEntry&> OnEnd;
    Event<TrackEntry&, const SkeletonEventData&> OnEvent;

private:
    std::shared_ptr<TrackEntry> NewEntry(int track, const std::string& name, bool loop);
    std::shared_ptr<TrackEntry> NewEmptyEntry(int track, float mixDuration);
    void SetCurrent(int track, std::shared_ptr<TrackEntry> entry);
    std::shared_ptr<TrackEntry> Enqueue(int track, std::shared_ptr<TrackEntry> entry, float delay);
    void AdvanceTrack(int track, float delta);
    // Fires the events and completions between two track times; false when a listener took the entry off its
    // track (it is no longer this state's to advance).
    bool FireCrossings(int track, const std::shared_ptr<TrackEntry>& entry, float from, float to);
    bool FireEvent(int track, const std::shared_ptr<TrackEntry>& entry, const SkeletonEventData& event);
    bool FireComplete(int track, const std::shared_ptr<TrackEntry>& entry);
    void FireStart(TrackEntry& entry);
    void FireEnd(TrackEntry& entry);
    bool IsCurrent(int track, const std::shared_ptr<TrackEntry>& entry) const;
    void EnsureTrack(int track);

    std::shared_ptr<const SkeletonData> data_;
    std::vector<std::shared_ptr<TrackEntry>> tracks_;
};

}  // namespace eng
