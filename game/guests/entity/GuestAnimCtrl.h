#pragma once
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonEventData.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/SmallFunction.h"

namespace game {

class Guest;

// Plays a guest's animations on its shown skeleton: one completion callback and custom-event handlers matched to
// the animation's events by order (names are not looked at). It listens to a skeleton from the first animation
// it plays there on, once.
class GuestAnimCtrl : public std::enable_shared_from_this<GuestAnimCtrl> {
public:
    using Action = eng::SmallFunction<void()>;

    explicit GuestAnimCtrl(Guest* guest);

    // The handlers are copied into a kept list.
    void PlayAnim(const std::string& animName, bool isLoop, Action complete, std::initializer_list<Action> evtHandler);
    // Drops the callbacks of the animation playing, for the next guest of a pooled object.
    void ResetForLife();

private:
    void OnComplete(eng::TrackEntry& entry);
    void OnEvent(eng::TrackEntry& entry, const eng::SkeletonEventData& event);
    void RunKept(Action& slot);

    Guest* _guest;
    std::vector<Action> _evtHandler;
    size_t index = 0;
    Action _complete;
    unsigned _plays = 0;  // animations played, to tell whether a callback played another one
};

}  // namespace game
