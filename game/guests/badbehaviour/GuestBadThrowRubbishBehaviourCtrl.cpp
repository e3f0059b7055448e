/*
 * Reserves a spot, walks the guest there and drops litter, then completes without waiting for the
 * litter's marker. The reservation passes from this controller to the litter, which unlocks the
 * spot when its own marker completes.
 */
#include "game/guests/badbehaviour/GuestBadThrowRubbishBehaviourCtrl.h"

#include "engine/core/GameObject.h"
#include "game/core/util/LogUtil.h"
#include "game/guests/Guest.h"
#include "game/guests/badbehaviour/BadBehaviorNodeMgr.h"
#include "game/guests/badbehaviour/Rubbish.h"
#include "game/park/scene/GameSceneObjMgr.h"
#include "game/park/zones/food/FoodZoneMgr.h"

namespace game {

void GuestBadThrowRubbishBehaviourCtrl::EnterBehaviour() {
    GuestBehaviourCtrlBase::EnterBehaviour();
    BadBehaviorNodeMgr* spots = BadBehaviorNodeMgr::instance;
    _spot = spots ? spots->GetRandomBadBehaviorNode() : nullptr;
    if (!_spot) {
        // Not overridden here, so the inherited Complete ends the entry; no spot was taken and
        // none needs unlocking.
        Complete();
        return;
    }
    WalkToNode(FoodZoneMgr::instance, _spot, Later(&GuestBadThrowRubbishBehaviourCtrl::OnArrive));
}

void GuestBadThrowRubbishBehaviourCtrl::OnArrive() {
    GameSceneObjMgr* factory = GameSceneObjMgr::instance;
    eng::GameObject* obj = factory ? factory->GenOneRubbish() : nullptr;
    Rubbish* rubbish = obj ? obj->GetComponent<Rubbish>() : nullptr;
    if (rubbish) {
        rubbish->Init(_guest->GetPosition(), _guest, _spot);
    } else {
        LogUtil::LogErr("bad behaviour: no litter template");
        if (obj) eng::Object::Destroy(obj);
        // With no litter to take over the spot, it has to be unlocked here or it would stay held.
        if (BadBehaviorNodeMgr::instance) BadBehaviorNodeMgr::instance->UnlockNode(_spot);
    }
    _spot = nullptr;
    Complete();
}

void GuestBadThrowRubbishBehaviourCtrl::ResetForLife() {
    GuestLeisureCtrlBase::ResetForLife();
    _spot = nullptr;
}

}  // namespace game
