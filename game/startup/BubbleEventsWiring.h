#pragma once
#include "game/features/events/IBubbleEventServices.h"

namespace game {

// The bubble events' services over the main page, the effects, the ads, the analytics, the camera and the
// scene-object factory. Installing them also hands the guests their bubbles: the guest builder asks the bubble
// dispatcher which bubble a new guest carries, and the behaviour runner starts it.
class BubbleEventsWiring : public IBubbleEventServices {
public:
    static void Install();

    void SetBubbleOutView(int sideBubble, bool isAnimation, bool isHide) override;
    eng::Vector3 GatherBubbleEffectPoint(int sideBubble) override;
    eng::Vector3 WorldToLocalPos(eng::Vector3 worldPos) override;
    void AirplaneButtonInit() override;
    void AirplaneButtonPause() override;
    void AirplaneButtonContinue() override;
    void ShowPraiseValueRiseEffect(eng::Vector3 localPos) override;
    void PlayGetPublicityAndAirplaneEffect(eng::Vector3 from, eng::Vector3 to) override;
    void PlayGetCoinTextEffect(eng::Vector3 pos, const BigNumber& coins, float multiple) override;
    void PlayAirplaneGetCoinEffect(eng::Vector3 pos) override;
    void PlayBiddingWaiterLightEffect(eng::Vector3 pos, ObjDone done) override;
    void PlayBiddingAgreementEffect(eng::Vector3 towards) override;
    void PlayFlyCoinToCoinUIEffect(eng::Vector3 from) override;
    void PlayFlyManyCoinEffect() override;
    void WatchRewardAd(int adBtnPos, Action success, Action fail) override;
    void Analytics(BubbleEventsAnalyticsEnum event) override;
    void FocusByPos(eng::Vector3 pos, int focusLevel) override;
    void GenAirplane(ObjDone done) override;
    void GenOneCommonGuestBubble(ViewDone done) override;
    void ShowGuestWord(IBubbleGuest* guest, const std::string& text, float seconds) override;
    bool FirstSpawnPoint(eng::Vector3& pos) override;
    void GenGuestByPublicity(int num) override;
};

}  // namespace game
