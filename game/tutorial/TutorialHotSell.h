#pragma once
#include "engine/core/Ref.h"
#include "game/tutorial/TutorialCtrlBase.h"
#include "game/tutorial/TutorialKeyEnum.h"

namespace game {

// Introduces the hot sell when it unlocks: brings the balloon at once, explains it, opens the offer for the player
// and points at the free accept, which starts the first hot sell.
class TutorialHotSell : public TutorialCtrlBase {
public:
    static constexpr const char* kFirstWord = "tutorialHotSell2";
    static constexpr const char* kSecondWord = "tutorialHotSell1";
    static constexpr int kSdkId = 12;

    std::string tutorialKey() const override { return TutorialKeyEnum::hotSell; }
    void StartTutorial(Action obj) override;
    void Complete() override;

protected:
    void ReleaseHeld() override;

private:
    void Step0();
    void Step1();
    void OnHotSellPageShow(eng::GameObject& window);
    void Step2();

    eng::Ref<eng::GameObject> _hotSellAirBall;
    eng::Ref<eng::GameObject> _hotSellPage;
};

}  // namespace game
