#include "game/guests/entity/GuestAnimCtrl.h"

#include "engine/core/Delegate.h"
#include "game/guests/Guest.h"

namespace game {

namespace {

// The most handlers an animation is given (the snow step's two pushes, with room to spare).
constexpr size_t kKeptHandlers = 4;

}  // namespace

GuestAnimCtrl::GuestAnimCtrl(Guest* guest) : _guest(guest) { _evtHandler.reserve(kKeptHandlers); }

void GuestAnimCtrl::PlayAnim(const std::string& animName, bool isLoop, Action complete,
                             std::initializer_list<Action> evtHandler) {
    ++_plays;
    _complete = std::move(complete);
    eng::SkeletonAnimation* ske = _guest->GetActiveSke();
    eng::AnimationState* state = ske ? ske->animationState() : nullptr;
    if (!state) return;
    auto onComplete = eng::Delegate<eng::TrackEntry&>::Method(shared_from_this(), &GuestAnimCtrl::OnComplete);
    auto onEvent = eng::Delegate<eng::TrackEntry&, const eng::SkeletonEventData&>::Method(shared_from_this(),
                                                                                        &GuestAnimCtrl::OnEvent);
    _evtHandler.assign(evtHandler.begin(), evtHandler.end());
    index = 0;
    state->SetAnimation(0, animName, isLoop);
    // Listening once, rather than leaving and joining again at each play, keeps the skeleton's lists as they are.
    if (!state->OnComplete.Contains(onComplete)) state->OnComplete.Add(onComplete);
    if (!state->OnEvent.Contains(onEvent)) state->OnEvent.Add(onEvent);
}

void GuestAnimCtrl::ResetForLife() {
    ++_plays;  // a callback running now does not go back to its place
    _complete = nullptr;
    _evtHandler.clear();
    index = 0;
}

void GuestAnimCtrl::OnComplete(eng::TrackEntry&) { RunKept(_complete); }

void GuestAnimCtrl::OnEvent(eng::TrackEntry&, const eng::SkeletonEventData&) {
    const size_t at = index++;
    if (at < _evtHandler.size()) RunKept(_evtHandler[at]);
}

// The callback runs from a local, since it may play another animation, which replaces the callbacks; unless it
// did, it goes back to its place afterwards (a looping animation calls it again).
void GuestAnimCtrl::RunKept(Action& slot) {
    if (!slot) return;
    struct PutBack {
        GuestAnimCtrl& self;
        Action& slot;
        Action running;
        unsigned plays;
        ~PutBack() {
            if (self._plays == plays) slot = std::move(running);
        }
    } kept{*this, slot, std::move(slot), _plays};
    kept.running();
}

}  // namespace game
