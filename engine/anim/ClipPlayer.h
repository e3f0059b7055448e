#pragma once
#include <memory>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace eng {

// The play head of one clip: advanced by explicit calls, wrapping when the clip loops and holding at its end
// otherwise. Reports the events the head passed so the owner can sample the pose first and then call them.
class ClipPlayer {
public:
    // Starts the clip from its beginning; null stops playing.
    void Play(std::shared_ptr<const AnimationClip> clip);
    void Stop();
    bool isPlaying() const { return clip_ != nullptr; }
    const AnimationClip* clip() const { return clip_.get(); }
    const std::shared_ptr<const AnimationClip>& sharedClip() const { return clip_; }
    // Seconds into the clip (wrapped when looping, at most the length otherwise).
    float time() const { return time_; }
    // Time played since the start, beyond the length.
    float normalizedTime() const;

    // Moves the head by deltaTime (already scaled by the owner's speed); `passed` becomes the events passed, in
    // order (its room is kept from call to call).
    void Advance(float deltaTime, std::vector<const ClipEvent*>& passed);

private:
    void CollectEvents(float from, float to, bool includeFrom, std::vector<const ClipEvent*>& out) const;

    std::shared_ptr<const AnimationClip> clip_;
    float time_ = 0;
    float elapsed_ = 0;
    bool fresh_ = true;
};

}  // namespace eng
