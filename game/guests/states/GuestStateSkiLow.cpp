#include "game/guests/states/GuestStateSkiLow.h"

#include "game/core/util/LogUtil.h"
#include "game/guests/Guest.h"
#include "game/guests/ski/SkiAniMgr.h"

namespace game {

void GuestStateSkiLow::EnterState(const void* obj) {
    const auto* run = static_cast<const SkiAniData*>(obj);
    if (!run) return;
    SkiAniMgr* rig = _guest->skiAni.Get();
    if (!rig) {
        // A template without a rig cannot ski; the run ends at once so the itinerary goes on.
        LogUtil::LogErr("guest " + std::to_string(_guest->guestData.guestId) + " has no ski rig");
        if (run->complete) run->complete();
        return;
    }
    rig->PlaySkiAni(*run);
}

void GuestStateSkiLow::ExitState() {
    if (SkiAniMgr* rig = _guest->skiAni.Get(); rig && rig->IsPlaying()) rig->Abort();
}

}  // namespace game
