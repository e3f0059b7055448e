#include "game/guests/entity/GuestAnimCtrl.h"

#include "engine/core/Delegate.h"
#include "game/guests/Guest.h"

namespace game {

void GuestAnimCtrl::PlayAnim(const std::string& animName, bool isLoop, Action complete,
                             std::vector<Action> evtHandler) {
    _complete = std::move(complete);
    eng::SkeletonAnimation* ske = _guest->GetActiveSke();
    eng::AnimationState* state = ske ? ske->animationState() : nullptr;
    if (!state) return;
    auto onComplete = eng::Delegate<eng::TrackEntry&>::Method(shared_from_this(), &GuestAnimCtrl::OnComplete);
    auto onEvent = eng::Delegate<eng::TrackEntry&, const eng::SkeletonEventData&>::Method(shared_from_this(),
                                                                                        &GuestAnimCtrl::OnEvent);
    state->OnComplete.Remove(onComplete);
    state->OnEvent.Remove(onEvent);
    _evtHandler = std::move(evtHandler);
    index = 0;
    state->SetAnimation(0, animName, isLoop);
    state->OnComplete.Add(onComplete);
    state->OnEvent.Add(onEvent);
}

void GuestAnimCtrl::OnComplete(eng::TrackEntry&) {
    if (_complete) {
        Action complete = _complete;
        complete();
    }
}

void GuestAnimCtrl::OnEvent(eng::TrackEntry&, const eng::SkeletonEventData&) {
    const size_t at = index++;
    if (at < _evtHandler.size() && _evtHandler[at]) {
        Action handler = _evtHandler[at];
        handler();
    }
}

}  // namespace game
