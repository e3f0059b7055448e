#pragma once
#include "game/ui/upgrade/IUpgradePark.h"

namespace game {

// The park map's stand-in for the upgrade presentations: the camera is always there already.
class InstantUpgradePark : public IUpgradePark {
public:
    void FocusByParkObjId(parkObjIdEnum, Action arrived) override {
        if (arrived) arrived();
    }
    void ResumeCamera() override {}
    eng::Vector3 FocusPosition(parkObjIdEnum) override { return {}; }
    void TryPlayZoneEffect(parkObjIdEnum, Action play) override {
        if (play) play();
    }
};

}  // namespace game
