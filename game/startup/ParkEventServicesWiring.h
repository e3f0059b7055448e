#pragma once
#include "game/features/events/IParkEventServices.h"

namespace game {

// The park events' services over the game's ads, analytics, park, camera, main page and effects. The guest
// spawner has no burst or school-child spawn yet: those two only log what was asked.
class ParkEventServicesWiring : public IParkEventServices {
public:
    static void Install();

    void WatchRewardAd(int adBtnPos, Action success, Action fail) override;
    void Analytics(const std::string& event) override;
    void CreateHotSellAirBall(ObjDone made) override;
    void CreateSchoolBus(ObjDone made) override;
    float GetGuestFullRate() override;
    void GenerateGuestBurst(int count) override;
    void GenerateSchoolGuest(eng::Vector3 pos) override;
    void FocusByParkObjId(int parkObjId, Action arrived) override;
    void FocusByPos(eng::Vector3 pos, Action arrived) override;
    void FocusByPosMiddle(eng::Vector3 pos, Action arrived) override;
    eng::Vector3 GetLeaseCounterPos() override;
    void LockFullScreen(float seconds) override;
    void UnlockFullScreen() override;
    void InitSchoolBubble() override;
    void ShowSchoolBubble(bool shown) override;
    void InitStarBubble() override;
    void ShowStarBubble(bool shown) override;
    void ShowResidentButton(bool shown) override;
    void PlayHotSellScreenEffects(ObjDone snowArrived, ObjDone beltArrived) override;
    void StopHotSellScreenEffect(eng::GameObject* effect) override;
    void PlayHotSellDeviceCoinEffects() override;
    void RemoveHotSellDeviceCoinEffects() override;
    void PlayAllDeviceAndBuildingUpgradeEffect(Action complete) override;
    void PlayFlyCoinToCoinUIEffect(eng::Vector3 fromPos) override;
    void PlayFlyManyCoinEffect() override;
};

}  // namespace game
