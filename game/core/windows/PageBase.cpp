/*
 * Replaces the animated transitions: opening is reported through the timer service, while closing
 * runs its completion inside the call itself.
 */
#include "game/core/windows/PageBase.h"

#include "game/core/time/TimeMgr.h"
#include "game/core/util/LogUtil.h"

namespace game {

void PageBase::TransIn() {
    if (!TimeMgr::instance) {
        LogUtil::LogErr("page opened without a timer service: it never counts as open");
        return;
    }
    TimeMgr::instance->NextFrameDo(Later(&WindowBase::TransInCallBack));
}

void PageBase::TransOut(Action complete) {
    if (complete) complete();
}

}  // namespace game
