#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Vector.h"

namespace eng {
class GameObject;
}

namespace game {

// What the park events need of the rest of the game: the rewarded ads, the analytics catalogue, the park's
// fullness, the guest spawner, the camera, the main page's bubbles, boost button and screen lock, and the effects.
// ParkEventServices holds the one in use; start-up installs it.
class IParkEventServices {
public:
    using Action = std::function<void()>;
    using ObjDone = std::function<void(eng::GameObject*)>;

    virtual ~IParkEventServices() = default;

    // A rewarded ad at a placement (an AdBtnPosEnum value); exactly one of the two runs, in a later frame.
    virtual void WatchRewardAd(int adBtnPos, Action success, Action fail) = 0;
    // One analytics event of the catalogue, by its name ("HotSellButtonShow", ...).
    virtual void Analytics(const std::string& event) = 0;
    // The scene object factory: the hot-sell balloon and the school bus, each handed over once made (null when
    // its template could not be loaded).
    virtual void CreateHotSellAirBall(ObjDone made) = 0;
    virtual void CreateSchoolBus(ObjDone made) = 0;
    // Guests in the park / its capacity; 0 without a park.
    virtual float GetGuestFullRate() = 0;
    // The guest spawner: a quick burst of guests, and one school child at a point.
    virtual void GenerateGuestBurst(int count) = 0;
    virtual void GenerateSchoolGuest(eng::Vector3 pos) = 0;
    // Camera moves keeping the zoom (to a park object or a point), or to a point at the middle zoom.
    virtual void FocusByParkObjId(int parkObjId, Action arrived) = 0;
    virtual void FocusByPos(eng::Vector3 pos, Action arrived) = 0;
    virtual void FocusByPosMiddle(eng::Vector3 pos, Action arrived) = 0;
    // The ski-rental counter's position; the origin without a park.
    virtual eng::Vector3 GetLeaseCounterPos() = 0;
    // The main page's full-screen lock.
    virtual void LockFullScreen(float seconds) = 0;
    virtual void UnlockFullScreen() = 0;
    // The main page's school-bus bubble, star bubble and boost button.
    virtual void InitSchoolBubble() = 0;
    virtual void ShowSchoolBubble(bool shown) = 0;
    virtual void InitStarBubble() = 0;
    virtual void ShowStarBubble(bool shown) = 0;
    virtual void ShowResidentButton(bool shown) = 0;
    // Effects of the hot sell (each screen effect handed over when it arrives) and of the boost.
    virtual void PlayHotSellScreenEffects(ObjDone snowArrived, ObjDone beltArrived) = 0;
    virtual void StopHotSellScreenEffect(eng::GameObject* effect) = 0;
    virtual void PlayHotSellDeviceCoinEffects() = 0;
    virtual void RemoveHotSellDeviceCoinEffects() = 0;
    virtual void PlayAllDeviceAndBuildingUpgradeEffect(Action complete) = 0;
    virtual void PlayFlyCoinToCoinUIEffect(eng::Vector3 fromPos) = 0;
    virtual void PlayFlyManyCoinEffect() = 0;
};

}  // namespace game
