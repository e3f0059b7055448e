/*
 * Gives misbehaviours a bubble over the guest and an action that runs late. Both can outlast the
 * moment they were asked for, so the bubble's callback checks the guest's life again on arrival,
 * and the action is wrapped before it is handed to the timer.
 */
#include "game/guests/badbehaviour/GuestBadBehaviourCtrlBase.h"

#include "engine/core/GameObject.h"
#include "game/core/time/TimeMgr.h"
#include "game/guests/Guest.h"
#include "game/guests/bubbles/GuestBubbleForBadBehaviour.h"
#include "game/park/scene/GameSceneObjMgr.h"

namespace game {

void GuestBadBehaviourCtrlBase::ShowHappyBubble(float autoRemove, eng::Ref<GuestBubbleForBadBehaviour>* kept) {
    GameSceneObjMgr* factory = GameSceneObjMgr::instance;
    if (!factory) return;
    std::weak_ptr<GuestBehaviourCtrlBase> weak = shared_from_this();
    eng::Ref<Guest> guest(_guest);
    factory->GenOneGuestBubbleForBadBehaviour([weak, life = life(), guest, autoRemove, kept](eng::GameObject* obj) {
        auto self = weak.lock();
        auto* bubble = obj ? obj->GetComponent<GuestBubbleForBadBehaviour>() : nullptr;
        // A bubble for a guest already gone goes too.
        if (!bubble || !self || !self->AliveIn(life) || !self->isActive || !guest) {
            if (obj) eng::Object::Destroy(obj);
            return;
        }
        bubble->Init("Happy", &guest->transform(), nullptr, autoRemove);
        // Points into the controller that asked, so it may be written only after self has been
        // locked.
        if (kept) *kept = bubble;
    });
}

void GuestBadBehaviourCtrlBase::AfterDelay(Action action) {
    Action guarded = Guarded(std::move(action));
    // Without a timer the action runs at once, inside this call.
    if (TimeMgr::instance) TimeMgr::instance->DelayDo(kAfterDelay, guarded);
    else guarded();
}

}  // namespace game
