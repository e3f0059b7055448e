#pragma once
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/effects/IZoneUnlockEffect.h"
#include "tests/orders/OrdersServicesStandIn.h"

namespace orders_test {

// The stand-in's build-effect timeline, with every call written down, camera moves ending at once and ads ending
// as the test says; the scene-object factory and the courier's way are the stand-in's or a booted game's.
class RecordingOrdersServices : public game::OrdersServicesStandIn {
public:
    // In the order of the calls, each as its name and, for some, a number, such as "FocusByPos 3".
    std::vector<std::string> calls;
    // Decides the ad's outcome here in place of the rewarded-ads setting that the base class
    // reads.
    bool adSucceeds = true;
    // Set to hold the next camera move until the test calls it.
    bool holdCamera = false;
    // Holds one move only: a second move while holding replaces the first, whose completion is
    // then lost. It may be empty if the caller gave no completion.
    Action heldCameraMove;

    // Compares whole lines: "WatchRewardAd" does not match "WatchRewardAd 2", so the number has to
    // be part of the question.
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
    // The duration is not recorded, only the fact of the lock.
    void LockFullScreen(float) override { calls.push_back("LockFullScreen"); }
    void UnlockFullScreen() override { calls.push_back("UnlockFullScreen"); }
    void PlayMaterialBuildEffect(eng::Vector3 pos, game::MaterialZoneIdEnum zone, game::IZoneUnlockEffect* target,
                                 Action complete) override {
        calls.push_back("PlayMaterialBuildEffect " + std::to_string(static_cast<int>(zone)));
        OrdersServicesStandIn::PlayMaterialBuildEffect(pos, zone, target, std::move(complete));
    }
    void PlayCommonBuildEffect(eng::Vector3 pos, game::IZoneUnlockEffect* target, Action complete) override {
        calls.push_back("PlayCommonBuildEffect");
        // The base version calls the virtual PlayMaterialBuildEffect, so one common effect leaves
        // two lines: this one and a PlayMaterialBuildEffect line with the number of the zone None.
        OrdersServicesStandIn::PlayCommonBuildEffect(pos, target, std::move(complete));
    }
    void PlayFlyObjEffect(std::shared_ptr<eng::Sprite>, eng::Vector3, eng::Vector3, float exTime,
                          Action complete) override {
        // Kept as a number beside the call list, so a test can check the duration: an extra of 0.4
        // is recorded as about 1.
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
        // Neither the rewarded-ads outcome nor the ad data is touched, so a watched ad here runs
        // its callback and nothing else.
        if (adSucceeds) {
            if (success) success();
        } else if (fail) {
            fail();
        }
    }
    void Analytics(game::OrdersAnalyticsEnum event) override {
        calls.push_back("Analytics " + game::OrdersAnalyticsName(event));
    }

    // The scene-object factory and the courier's way of the booted game, when set.
    void UseSceneOf(std::shared_ptr<game::IOrdersServices> game) { scene_ = std::move(game); }
    void LoadGatherMaterialPrefab(const std::string& name, ObjDone complete) override {
        // The scene is asked on each request, so UseSceneOf affects only the loads that come after
        // it.
        if (scene_)
            scene_->LoadGatherMaterialPrefab(name, std::move(complete));
        else
            OrdersServicesStandIn::LoadGatherMaterialPrefab(name, std::move(complete));
    }
    void LoadNotUnlockPrefab(const std::string& name, ObjDone complete) override {
        if (scene_)
            scene_->LoadNotUnlockPrefab(name, std::move(complete));
        else
            OrdersServicesStandIn::LoadNotUnlockPrefab(name, std::move(complete));
    }
    void CreateOnePostman(eng::Vector3 pos, ObjDone complete) override {
        if (scene_)
            scene_->CreateOnePostman(pos, std::move(complete));
        else
            OrdersServicesStandIn::CreateOnePostman(pos, std::move(complete));
    }
    std::vector<eng::Vector3> FindCourierPath(eng::Vector3 from) override {
        return scene_ ? scene_->FindCourierPath(from) : OrdersServicesStandIn::FindCourierPath(from);
    }

    std::vector<float> flyTimes;

private:
    // Shared ownership keeps the booted game's services alive as long as this recorder uses them.
    std::shared_ptr<game::IOrdersServices> scene_;

    // Runs the completion within the call unless moves are held. Holding does not end by itself:
    // the test clears holdCamera and calls the held move.
    void Move(Action complete) {
        if (holdCamera) {
            heldCameraMove = std::move(complete);
            return;
        }
        if (complete) complete();
    }
};

}  // namespace orders_test
