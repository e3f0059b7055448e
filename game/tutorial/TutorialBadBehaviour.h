#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/tutorial/TutorialCtrlBase.h"
#include "game/tutorial/TutorialKeyEnum.h"

namespace game {

// Introduces misbehaving guests when experience first reaches 54: a guest lies fallen on the beginner slope, the
// player taps a stand-in exclamation mark in the side column, learns what the fall costs, helps the guest up
// through a hole in the mask, is shown the praise bar and its profit popup, collects 100 praise from the mailbox
// and reads two closing texts. The camera's zoom at the start comes back at the end.
class TutorialBadBehaviour : public TutorialCtrlBase {
public:
    static constexpr int kSdkId = 5;
    static constexpr int kMailBoxId = 34001;
    // The Fall row's praise loss when the table has none.
    static constexpr float kDefaultPraiseLoss = 2;

    std::string tutorialKey() const override { return TutorialKeyEnum::badBehaviour; }
    void StartTutorial(Action obj) override;
    void Complete() override;

protected:
    // A fall that cannot be staged, or a window that cannot open: the guest goes and the camera is freed.
    void ReleaseHeld() override;

private:
    using Step = void (TutorialBadBehaviour::*)();

    void OnBadBehaviourObj(eng::GameObject* marker);
    void Step1();
    void ShowSosBubble();
    void ShowFakeMark(eng::GameObject* fakeMark);
    void OnFakeMarkTap();
    void Step1point5();
    void Step2();
    void Step3();
    void Step4();
    void Step5();
    void Step6();
    void Step7();
    void Step8();
    void ShowMailBox();
    void OnWindowOpen(eng::GameObject& go);
    void OnWindowRemoved();
    void Step9();
    void Step10();

    // `step` on this tutorial while it exists.
    Action Then(Step step);
    // The word at (0, y) over a blocking mask of 0.7 with the line inviting a tap; the tap logs `event`, then `next`.
    void WordThenStep(const std::string& word, float y, const char* event, Step next);
    // The interface y of a world point.
    static float LocalY(eng::Vector3 world);
    float GuestY() const;
    float PraiseBarY() const;
    // Word 5 and 9 carry the highest profit percent as a whole number.
    static std::string WordWithMaxProfit(int n);

    eng::Ref<eng::GameObject> _guest;
    eng::Ref<eng::GameObject> _badBehaviourObj;
    eng::Ref<eng::GameObject> _reduceTextEffect;
    eng::Ref<eng::GameObject> _guestBubbleForBadBehaviour;
    eng::Ref<eng::GameObject> _fakeMark;
    eng::Ref<eng::GameObject> _praiseStateStrip;
    eng::Ref<eng::Button> _praiseStateStripBtn;
    float _originCameraOrzSize = 0;
    bool _cameraLocked = false;
};

}  // namespace game
