#pragma once
#include "engine/core/Ref.h"
#include "game/tutorial/TutorialCtrlBase.h"
#include "game/tutorial/TutorialKeyEnum.h"

namespace game {

// Introduces the sculpture hall when it opens: the first base, whose tap opens the hunt start window, the window's
// sculpture and card buttons, a hunt card as a gift, and a first sculpture placed on the base.
class TutorialSnowSculpture : public TutorialCtrlBase {
public:
    static constexpr int kBaseId = 34140;
    static constexpr int kHuntCard = 52800;
    static constexpr int kSculpture = 53101;
    static constexpr int kSdkId = 11;

    std::string tutorialKey() const override { return TutorialKeyEnum::snowSculpture; }
    void StartTutorial(Action obj) override;
    void Complete() override;

private:
    void Step1();
    void Step2();
    void Step3();
    void Step4();
    void Step5();
    void Step6();
    void Step7();
    void OnTreasureHuntWindowOpen(eng::GameObject& window);
    // The base's point in the overlay's space, where the camera shows it now.
    eng::Vector2 BaseLocalPos() const;
    static void GainHuntCard();
    static void GainAndApplySculpture();

    eng::Ref<eng::GameObject> _snowSculptureBaseDevice1;
    eng::Ref<eng::GameObject> _goTreasureHuntWindow;
};

}  // namespace game
