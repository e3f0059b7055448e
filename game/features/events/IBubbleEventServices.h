#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/SmallFunction.h"
#include "engine/core/Vector.h"
#include "game/core/util/BigNumber.h"
#include "game/features/events/BubbleEventsAnalyticsEnum.h"

namespace eng {
class GameObject;
}

namespace game {

class IBubbleGuest;
class IBubbleView;

// What the guest bubbles, the airplane, the publicity event and the bidding merchant need of the main page, the
// effects, the ads, the analytics, the camera, the scene-object factory and the guest generator. Start-up installs
// the one that reaches them; with none installed every call does nothing (an ad fails).
class IBubbleEventServices {
public:
    using Action = std::function<void()>;
    using ObjDone = std::function<void(eng::GameObject*)>;
    using ViewDone = eng::SmallFunction<void(IBubbleView*)>;

    // The side column's bubbles (the main page's numbering).
    static constexpr int PublicityBubble = 0;
    static constexpr int AirplaneBubble = 1;
    static constexpr int AirplaneButton = 2;
    // The rewarded-ad placement of the bidding double reward.
    static constexpr int AdBiddingDouble = 2;
    // Camera zoom levels used here.
    static constexpr int FocusMiddle = 7;
    static constexpr int FocusLevel10 = 110;

    virtual ~IBubbleEventServices() = default;

    // Main page.
    virtual void SetBubbleOutView(int /*sideBubble*/, bool /*isAnimation*/, bool /*isHide*/) {}
    virtual eng::Vector3 GatherBubbleEffectPoint(int /*sideBubble*/) { return {}; }
    virtual eng::Vector3 WorldToLocalPos(eng::Vector3 worldPos) { return worldPos; }
    virtual void AirplaneButtonInit() {}
    virtual void AirplaneButtonPause() {}
    virtual void AirplaneButtonContinue() {}
    virtual void ShowPraiseValueRiseEffect(eng::Vector3 /*localPos*/) {}
    // Effects.
    virtual void PlayGetPublicityAndAirplaneEffect(eng::Vector3 /*from*/, eng::Vector3 /*to*/) {}
    virtual void PlayGetCoinTextEffect(eng::Vector3 /*pos*/, const BigNumber& /*coins*/, float /*multiple*/) {}
    virtual void PlayAirplaneGetCoinEffect(eng::Vector3 /*pos*/) {}
    // The light comes back as a scene object; null when it could not be made.
    virtual void PlayBiddingWaiterLightEffect(eng::Vector3 /*pos*/, ObjDone /*done*/) {}
    virtual void PlayBiddingAgreementEffect(eng::Vector3 /*towards*/) {}
    virtual void PlayFlyCoinToCoinUIEffect(eng::Vector3 /*from*/) {}
    virtual void PlayFlyManyCoinEffect() {}
    // Ads and analytics: exactly one of success and fail runs.
    virtual void WatchRewardAd(int /*adBtnPos*/, Action /*success*/, Action fail) {
        if (fail) fail();
    }
    virtual void Analytics(BubbleEventsAnalyticsEnum /*event*/) {}
    // Camera.
    virtual void FocusByPos(eng::Vector3 /*pos*/, int /*focusLevel*/) {}
    // Scene objects.
    virtual void GenAirplane(ObjDone /*done*/) {}
    virtual void GenOneCommonGuestBubble(ViewDone /*done*/) {}
    virtual void ShowGuestWord(IBubbleGuest* /*guest*/, const std::string& /*text*/, float /*seconds*/) {}
    // Guests.
    virtual bool FirstSpawnPoint(eng::Vector3& /*pos*/) { return false; }
    virtual void GenGuestByPublicity(int /*num*/) {}
};

// The services in use.
class BubbleEventServices {
public:
    static IBubbleEventServices& Get();
    static void Set(std::shared_ptr<IBubbleEventServices> services);
};

}  // namespace game
