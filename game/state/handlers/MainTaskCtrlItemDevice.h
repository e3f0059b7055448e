#pragma once
#include "game/core/util/parkObjIdEnum.h"
#include "game/state/handlers/MainTaskCtrlItemBase.h"

namespace game {

// Bring one device to a target level; the progress is its level, 0 while it is locked.
class MainTaskCtrlItemDevice : public MainTaskCtrlItemBase {
public:
    parkObjIdEnum deviceId = parkObjIdEnum::None;
    int targetLevel = 0;

    void CommonInit() override;
    float GetCurProgressWhenInit() override;
    float GetTotalProgressWhenInit() override { return static_cast<float>(targetLevel); }
    void BindEvent() override {
        Subscribe(EventMgr::Instance().deviceUpgradeEvent, &MainTaskCtrlItemDevice::OnUpgrade);
    }
    void RemoveEvent() override {
        Unsubscribe(EventMgr::Instance().deviceUpgradeEvent, &MainTaskCtrlItemDevice::OnUpgrade);
    }

private:
    void OnUpgrade(parkObjIdEnum device);
};

}  // namespace game
