#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonEventData.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/SmallFunction.h"

namespace game {

class Guest;

// Plays a guest's animations on its shown skeleton: one completion callback and custom-event handlers matched to
// the animation's events by order (names are not looked at).
class GuestAnimCtrl : public std::enable_shared_from_this<GuestAnimCtrl> {
public:
    using Action = eng::SmallFunction<void()>;

    explicit GuestAnimCtrl(Guest* guest) : _guest(guest) {}

    void PlayAnim(const std::string& animName, bool isLoop, Action complete, std::vector<Action> evtHandler);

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
