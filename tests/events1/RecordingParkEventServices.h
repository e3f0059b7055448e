/*
 * Answers the park events' requests for ads, camera moves, effects and scene objects, and keeps
 * what was asked for the test to read. Ads and camera arrivals answer through TimeMgr's
 * main-thread queue, so their callbacks run after the requesting call has returned. Screen effect
 * callbacks are held until DeliverEffects, which lets a test place their arrival before or after a
 * sale's end. A test sets the public switches before it triggers the game and reads the records
 * afterwards. The records are not reset between steps, so a later check sees earlier calls too.
 */
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/TemplateInstantiator.h"
#include "game/core/assets/GameAssetsMgr.h"
#include "game/core/time/TimeMgr.h"
#include "game/features/events/IParkEventServices.h"
#include "game/state/handlers/AdDataHandler.h"

namespace events1_test {

// The park events' services as a test sees them: every call recorded; ads answer in the next frame (counted as
// watched on success); camera moves arrive in the next frame unless told not to; screen effects wait until the
// test delivers them.
class RecordingParkEventServices : public game::IParkEventServices {
public:
    // Read when the ad is asked for, not when it answers; a change in between affects only the
    // next ad.
    bool adSucceeds = true;
    // When false the arrival callback is dropped for good, though the focus request is still
    // recorded.
    bool cameraArrives = true;
    // A fraction: 0.4 is forty percent. Changing it raises no event, so a test invokes
    // guestInParkNumChange itself.
    float fullness = 0;
    int adsAsked = 0;
    std::vector<int> adPlacements;
    std::vector<std::string> analytics;
    std::vector<int> bursts;
    std::vector<eng::Vector3> schoolGuests;
    // Filled together with schoolGuests: entry i is the game time at which guest i was asked for.
    std::vector<float> schoolGuestTimes;
    std::vector<int> focusedObjects;
    std::vector<eng::Vector3> focusedPositions;
    std::vector<float> locks;
    int unlocks = 0;
    // Bubble and button calls in the order they came, as strings for Count.
    std::vector<std::string> mainPage;
    // Both lists grow by one for each request and are emptied by DeliverEffects.
    std::vector<ObjDone> pendingSnow;
    std::vector<ObjDone> pendingBelt;
    std::vector<eng::GameObject*> stoppedEffects;
    // A balance and not a total: playing adds one, removing takes one away, and 0 means the calls
    // match.
    int deviceCoinEffects = 0;
    int upgradeEffects = 0;
    int flyCoins = 0;
    int manyCoins = 0;
    eng::Vector3 leaseCounter{-10, -20, 0};

    void WatchRewardAd(int adBtnPos, Action success, Action fail) override {
        ++adsAsked;
        adPlacements.push_back(adBtnPos);
        const bool ok = adSucceeds;
        game::TimeMgr::HandleInMainThread([ok, success, fail] {
            if (ok) {
                // Counted before the callback, so code run by success already sees the raised ad
                // count.
                game::AdDataHandler::Instance().WatchAd();
                if (success) success();
            } else if (fail) {
                fail();
            }
        });
    }
    void Analytics(const std::string& event) override { analytics.push_back(event); }
    void CreateHotSellAirBall(ObjDone made) override { Build(true, std::move(made)); }
    void CreateSchoolBus(ObjDone made) override { Build(false, std::move(made)); }
    float GetGuestFullRate() override { return fullness; }
    void GenerateGuestBurst(int count) override { bursts.push_back(count); }
    void GenerateSchoolGuest(eng::Vector3 pos) override {
        schoolGuests.push_back(pos);
        schoolGuestTimes.push_back(static_cast<float>(eng::Time::time));
    }
    void FocusByParkObjId(int parkObjId, Action arrived) override {
        focusedObjects.push_back(parkObjId);
        Arrive(std::move(arrived));
    }
    void FocusByPos(eng::Vector3 pos, Action arrived) override {
        focusedPositions.push_back(pos);
        Arrive(std::move(arrived));
    }
    // Recorded in the same list as FocusByPos, so a test cannot tell the two apart.
    void FocusByPosMiddle(eng::Vector3 pos, Action arrived) override { FocusByPos(pos, std::move(arrived)); }
    eng::Vector3 GetLeaseCounterPos() override { return leaseCounter; }
    void LockFullScreen(float seconds) override { locks.push_back(seconds); }
    void UnlockFullScreen() override { ++unlocks; }
    void InitSchoolBubble() override { mainPage.push_back("school.init"); }
    void ShowSchoolBubble(bool shown) override { mainPage.push_back(shown ? "school.show" : "school.hide"); }
    void InitStarBubble() override { mainPage.push_back("star.init"); }
    void ShowStarBubble(bool shown) override { mainPage.push_back(shown ? "star.show" : "star.hide"); }
    void ShowResidentButton(bool shown) override { mainPage.push_back(shown ? "boost.show" : "boost.hide"); }
    void PlayHotSellScreenEffects(ObjDone snowArrived, ObjDone beltArrived) override {
        pendingSnow.push_back(std::move(snowArrived));
        pendingBelt.push_back(std::move(beltArrived));
    }
    void StopHotSellScreenEffect(eng::GameObject* effect) override { stoppedEffects.push_back(effect); }
    void PlayHotSellDeviceCoinEffects() override { ++deviceCoinEffects; }
    void RemoveHotSellDeviceCoinEffects() override { --deviceCoinEffects; }
    void PlayAllDeviceAndBuildingUpgradeEffect(Action complete) override {
        ++upgradeEffects;
        // Completes inside the call, unlike ads and camera moves.
        if (complete) complete();
    }
    void PlayFlyCoinToCoinUIEffect(eng::Vector3) override { ++flyCoins; }
    void PlayFlyManyCoinEffect() override { ++manyCoins; }

    // Hands the waiting screen effects over as fresh scene objects; returns them (snow first).
    std::vector<eng::GameObject*> DeliverEffects() {
        std::vector<eng::GameObject*> made;
        // One whole list after the other: two waiting requests come back as snow, snow, belt,
        // belt.
        for (auto* list : {&pendingSnow, &pendingBelt}) {
            for (auto& arrived : *list) {
                eng::GameObject* effect = eng::GameObject::Create("effect");
                made.push_back(effect);
                if (arrived) arrived(effect);
            }
            list->clear();
        }
        return made;
    }
    int Count(const std::string& entry) const {
        int n = 0;
        // The comparison adds 1 or 0, and only a full match counts: "school" does not find
        // "school.show".
        for (const auto& e : mainPage) n += e == entry;
        return n;
    }

private:
    // The shipped templates, made through the asset service as the scene factory would.
    static void Build(bool balloon, ObjDone made) {
        game::GameAssetsMgr* assets = game::GameAssetsMgr::Instance();
        // Without the asset service nothing is built and made is not called. A template that fails
        // to load does call it, with null.
        if (!assets) return;
        auto instantiate = [made](game::GameAssetsMgr::TemplatePtr prefab) {
            if (made) made(prefab ? eng::TemplateInstantiator::Instantiate(*prefab) : nullptr);
        };
        if (balloon)
            assets->LoadHotSellAirBall(instantiate);
        else
            assets->LoadSchoolBus(instantiate);
    }
    void Arrive(Action arrived) {
        // An empty callback is not queued, so a caller may focus without waiting for the arrival.
        if (cameraArrives && arrived) game::TimeMgr::HandleInMainThread(std::move(arrived));
    }
};

}  // namespace events1_test
