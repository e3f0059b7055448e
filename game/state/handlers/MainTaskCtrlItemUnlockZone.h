/*
 * Tracks a yes-or-no goal, whether a zone is open, through the same progress and total that the
 * counting tasks use.
 */
#pragma once
#include "game/core/util/parkObjIdEnum.h"
#include "game/state/handlers/MainTaskCtrlItemBase.h"

namespace game {

// Unlock one zone: progress 1 of 1 once it is unlocked.
class MainTaskCtrlItemUnlockZone : public MainTaskCtrlItemBase {
public:
    parkObjIdEnum targetZoneId = parkObjIdEnum::None;

    void CommonInit() override;
    float GetCurProgressWhenInit() override;
    // Fixed at 1, so the config row has to supply the zone alone.
    float GetTotalProgressWhenInit() override { return 1; }
    void BindEvent() override {
        Subscribe(EventMgr::Instance().designerZoneUnlock, &MainTaskCtrlItemUnlockZone::OnZoneUnlock);
    }
    void RemoveEvent() override {
        // Must name the same event and method as BindEvent.
        Unsubscribe(EventMgr::Instance().designerZoneUnlock, &MainTaskCtrlItemUnlockZone::OnZoneUnlock);
    }

private:
    void OnZoneUnlock(parkObjIdEnum zone);
};

}  // namespace game
