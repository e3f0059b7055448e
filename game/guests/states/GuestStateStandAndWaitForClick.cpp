/*
 * Entering plays an animation and hangs a click listener on the guest, a tap on it runs the
 * caller's handler, and both the tap and leaving the state free the listener.
 */
#include "game/guests/states/GuestStateStandAndWaitForClick.h"

#include "engine/core/Transform.h"
#include "game/guests/Guest.h"
#include "game/guests/states/GuestStandAndWaitForClickData.h"
#include "game/park/input/SceneObjClickListener.h"
#include "game/park/scene/GameSceneObjMgr.h"

namespace game {

void GuestStateStandAndWaitForClick::EnterState(const void* obj) {
    const auto& data = *static_cast<const GuestStandAndWaitForClickData*>(obj);
    clickHandler = data.clickHandler;
    _guest->PlayAnim(data.anim, true);
    GameSceneObjMgr* factory = GameSceneObjMgr::instance;
    SceneObjClickListener* listener = factory ? factory->GenOneSceneObjClickListener() : nullptr;
    if (!listener) return;
    listener->SetParentAndSetOriginPosToZero(_guest->transform(), {0, 0.3f, 0});
    listener->SetClickArea(0, 0.7f, 1.2f, 3);
    // A capture small enough to be held inside the listener's callable.
    const int life = _guest->life();
    // The life number is taken on entry, so a tap that arrives in a later life is ignored.
    listener->AddListener([this, life] {
        if (_guest->life() == life) OnClick();
    });
    clickListener = eng::Ref<SceneObjClickListener>(listener);
}

void GuestStateStandAndWaitForClick::OnClick() {
    // The handler is called through a copy, because it may switch the guest's state and so set
    // clickHandler anew while it is still running.
    eng::SmallFunction<void()> handler = clickHandler;
    if (handler) handler();
    FreeListener();
}

void GuestStateStandAndWaitForClick::ExitState() { FreeListener(); }

void GuestStateStandAndWaitForClick::FreeListener() {
    if (SceneObjClickListener* listener = clickListener.Get()) listener->Free();
    // Emptying the reference makes a second call harmless, as when the handler leaves the state
    // and OnClick then frees again.
    clickListener = {};
}

}  // namespace game
