/*
 * Places litter where the guest stood and keeps its spot held until its marker completes, then
 * unlocks the spot and destroys the litter object.
 */
#include "game/guests/badbehaviour/Rubbish.h"

#include "engine/core/GameObject.h"
#include "game/core/util/LogUtil.h"
#include "game/guests/badbehaviour/BadBehaviorNodeMgr.h"
#include "game/guests/badbehaviour/BadBehaviourMarkers.h"

namespace game {

void Rubbish::Init(eng::Vector3 originPos, Guest* guest, PathFindingNode* node) {
    transform().SetPosition(originPos);
    pathFindingNode = node;
    // The marker's callbacks may run after the litter is destroyed, so they go through a Ref and
    // do nothing then.
    eng::Ref<Rubbish> self(this);
    BadBehaviourMarkers::Make(
        &transform(), kBarHeight, GuestBehaviorEnum::ThrowRubbish, guest,
        [self] {
            if (Rubbish* r = self.Get()) r->OnComplete();
        },
        [self] { return static_cast<bool>(self); });
}

void Rubbish::OnComplete() {
    LogUtil::Log("垃圾完成");
    if (BadBehaviorNodeMgr::instance) BadBehaviorNodeMgr::instance->UnlockNode(pathFindingNode);
    eng::Object::Destroy(&gameObject());
}

}  // namespace game
