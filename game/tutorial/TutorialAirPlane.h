#pragma once
#include "engine/core/Ref.h"
#include "game/core/events/EventTypes.h"
#include "game/tutorial/TutorialCtrlBase.h"
#include "game/tutorial/TutorialKeyEnum.h"
#include "game/tutorial/seams/ITutorialAirPlane.h"

namespace game {

// Introduces the airplane bubbles and the money airplane: a scripted guest in front of the changing room carries
// an airplane bubble, its tap fills the side column's gather bubble, the gather bubble's tap calls the airplane,
// and once it has jumped in the player is shown it. The completion opens the regular airplane-bubble event.
class TutorialAirPlane : public TutorialCtrlBase {
public:
    static constexpr int kSdkId = 7;

    std::string tutorialKey() const override { return TutorialKeyEnum::airPlane; }
    void StartTutorial(Action obj) override;
    void Complete() override;
    void OnDestroy() override;

private:
    void Step1();
    void OnGuestInView();
    void OnBubbleShown(eng::GameObject* bubble);
    void OnBubbleExplained();
    void Step2();
    void Step3(Airplane* airplane);
    void OnAirplaneJumped();
    void StopWaitingForAirplane();
    void AbandonWithoutAirplane(const std::string& why);

    TutorialAirPlaneGuest _guest;
    eng::Ref<eng::GameObject> _bubbleView;
    eng::Ref<eng::GameObject> _bubbleButtonBase;
    eng::Ref<eng::GameObject> _airplane;
    bool _waitingForAirplane = false;
    bool _completed = false;
};

}  // namespace game
