#pragma once
#include "engine/core/Ref.h"
#include "game/tutorial/TutorialCtrlBase.h"
#include "game/tutorial/TutorialKeyEnum.h"

namespace game {

// Introduces the school bus when it unlocks: sends a bus at once, explains it with the number of children it
// brings, taps it for the player and points at the offer window's free button.
class TutorialSchoolBus : public TutorialCtrlBase {
public:
    static constexpr int kSdkId = 13;
    // The least room kept between the word box and the line inviting a tap.
    static constexpr float kWordGap = 16;

    std::string tutorialKey() const override { return TutorialKeyEnum::schoolBus; }
    void StartTutorial(Action obj) override;
    void Complete() override;

protected:
    void ReleaseHeld() override;

private:
    void Step1();
    void Step2();
    void OnSchoolWindowOpen(eng::GameObject& window);
    void Step3();

    eng::Ref<eng::GameObject> _schoolBus;
    eng::Ref<eng::GameObject> _schoolGuestAdWindow;
};

}  // namespace game
