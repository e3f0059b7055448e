/*
 * Hands a picture to the dot already registered at its position and sets it to that dot's current
 * state.
 */
#include "game/ui/RedPointImg.h"

#include "engine/core/GameObject.h"
#include "game/ui/RedPoint.h"
#include "game/ui/RedPointMgr.h"

namespace game {

void RedPointImg::Start() {
    RedPoint* dot = RedPointMgr::Instance().FindRedPointByRedPointPos(redPointPos);
    if (!dot) return;
    _redPoint = eng::Ref<RedPoint>(dot);
    dot->redPointImg = redPointImg;
    if (redPointImg) redPointImg->gameObject().SetActive(dot->IsShowNow());
}

void RedPointImg::OnDestroy() {
    // The dot may be gone first; if not, it goes on without a picture.
    if (RedPoint* dot = _redPoint.Get()) dot->redPointImg = {};
}

}  // namespace game
