#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "game/effects/IZoneUnlockEffect.h"
#include "game/features/orders/OrdersServicesStandIn.h"

namespace orders_test {

// The stand-in's scene-object factory and build-effect timeline, with every call written down, camera moves
// ending at once and ads ending as the test says.
class RecordingOrdersServices : public game::OrdersServicesStandIn {
public:
    std::vector<std::string> calls;
    bool adSucceeds = true;
    // Set to hold the next camera move until the test calls it.
    bool holdCamera = false;
    Action heldCameraMove;

    int Count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }
    bool Has(const std::string& call) const { return Count(call) > 0; }

    void FocusByPos(eng::Vector3, int level, Action complete) override {
        calls.push_back("FocusByPos " + std::to_string(level));
        Move(std::move(complete));
    }
    void FocusForMaterialGatherEntrance(eng::Vector3, int level, Action complete) override {
        calls.push_back("FocusForMaterialGatherEntrance " + std::to_string(level));
        Move(std::move(complete));
    }
    void ResumeCamera() override { calls.push_back("ResumeCamera"); }
    void LockFullScreen(float) override { calls.push_back("LockFullScreen"); }
    void UnlockFullScreen() override { calls.push_back("UnlockFullScreen"); }
    void PlayMaterialBuildEffect(eng::Vector3 pos, game::MaterialZoneIdEnum zone, game::IZoneUnlockEffect* target,
                                 Action complete) override {
        calls.push_back("PlayMaterialBuildEffect " + std::to_string(static_cast<int>(zone)));
        OrdersServicesStandIn::PlayMaterialBuildEffect(pos, zone, target, std::move(complete));
    }
    void PlayCommonBuildEffect(eng::Vector3 pos, game::IZoneUnlockEffect* target, Action complete) override {
        calls.push_back("PlayCommonBuildEffect");
        OrdersServicesStandIn::PlayCommonBuildEffect(pos, target, std::move(complete));
    }
    void PlayFlyObjEffect(std::shared_ptr<eng::Sprite>, eng::Vector3, eng::Vector3, float exTime,
                          Action complete) override {
        flyTimes.push_back(0.6f + exTime);
        calls.push_back("PlayFlyObjEffect");
        if (complete) complete();
    }
    void PlayFlyCoinToCoinUIEffect(eng::Vector3, Action complete) override {
        calls.push_back("PlayFlyCoinToCoinUIEffect");
        if (complete) complete();
    }
    void PlayFlyManyCoinEffect(Action complete) override {
        calls.push_back("PlayFlyManyCoinEffect");
        if (complete) complete();
    }
    void WatchRewardAd(int adBtnPos, Action success, Action fail) override {
        calls.push_back("WatchRewardAd " + std::to_string(adBtnPos));
        if (adSucceeds) {
            if (success) success();
        } else if (fail) {
            fail();
        }
    }
    void Analytics(game::OrdersAnalyticsEnum event) override {
        calls.push_back("Analytics " + game::OrdersAnalyticsName(event));
    }

    std::vector<float> flyTimes;

private:
    void Move(Action complete) {
        if (holdCamera) {
            heldCameraMove = std::move(complete);
            return;
        }
        if (complete) complete();
    }
};

}  // namespace orders_test
