/*
 * Walks the player through the park rating as a chain of steps, each started by the tap or window
 * event that the previous one waited for. The start leads to the badge, the opened rating window
 * is kept in a Ref, and the later steps look their containers and button up in it again. Callbacks
 * hold the tutorial through a Ref and do nothing once it is gone. A step that can't find its
 * object ends the tutorial through CompleteForMissing, while a normal run ends in Complete.
 */
#include "game/core/windows/WindowPrefabKeyEnum.h"
#include "game/tutorial/TutorialEvaluation.h"

#include "game/core/config/EvaluationSystemConfigMgr.h"
#include "game/core/localisation/LocalizationKeyEnum.h"
#include "game/core/localisation/LocalizationMgr.h"
#include "game/core/util/LogUtil.h"
#include "game/core/util/StrUtil.h"
#include "game/tutorial/TutorialMgr.h"
#include "game/tutorial/seams/TutorialEvaluationUnwired.h"
#include "game/tutorial/seams/TutorialSeams.h"

namespace game {
namespace {

ITutorialEvaluation& Rating() { return TutorialSeams::Get<ITutorialEvaluation>(); }
ITutorialCamera& Camera() { return TutorialSeams::Get<ITutorialCamera>(); }

// Steps 1 to 4 each pass their own number, so the texts must stay numbered in step order.
std::string RatingWord(int n) { return TutorialCtrlBase::Word(LocalizationKeyEnum::tutorialEvaluation, n); }

}  // namespace

// The camera is locked and the start reported before the first step, so a page without its badge reports its end
// after its start and leaves the camera free.
void TutorialEvaluation::StartTutorial(Action obj) {
    TutorialCtrlBase::StartTutorial(std::move(obj));
    Camera().LockCameraMove();
    TutorialSeams::Reports().ReportStartTutorial();
    Step1();
}

// Lifts the badge above the mask, points at it and then waits for two things: the tap, which only
// tidies the overlay, and the window, which moves the tutorial on.
void TutorialEvaluation::Step1() {
    eng::Button* badge = Rating().EvaluationBadge();
    if (!badge) return CompleteForMissing("the top bar has no rating badge");
    TutorialOverlay& overlay = Overlay();
    overlay.HighLightUi(&badge->gameObject());
    overlay.ShowFinger(badge->transform().position(), {});
    overlay.ShowMask(0.7f, true);
    // The word is centred and sits 300 below the badge: a badge at local y 800 gives a word at y
    // 500.
    overlay.ShowWordByLocalPos(RatingWord(1), {0, overlay.LocalPosOfUi(badge->gameObject()).y - 300});
    eng::Ref<TutorialEvaluation> self(this);
    // The wait is set up before the tap handler, so the window is already expected when the tap
    // opens it.
    WhenWindowOpens(WindowPrefabKeyEnum::evaluationSystemWindow,
                    [](eng::GameObject& w) { return Rating().IsEvaluationWindow(w); },
                    [self](eng::GameObject& w) {
                        if (TutorialEvaluation* me = self.Get()) me->OnEvaluationWindowOpen(w);
                    });
    // The badge's own tap opens the window.
    eng::Ref<eng::Button> lifted(badge);
    // Puts back what Step1 showed. The mask goes to 0 instead of being hidden, so it stays up
    // until the window arrives and Step2 takes over.
    AddOnceTapHandler(*badge, [self, lifted] {
        if (!self.Get()) return;
        TutorialOverlay& o = Overlay();
        if (eng::Button* b = lifted.Get()) o.ResumeHighLightUi(&b->gameObject());
        o.HideFinger();
        o.ShowMask(0, true);
        o.HideWord();
        LogTutorialEvent("TutorialEvaluation1");
    });
}

// Keeps the window as a Ref, so a later step reads null instead of a dangling pointer if the
// window has been destroyed meanwhile.
void TutorialEvaluation::OnEvaluationWindowOpen(eng::GameObject& window) {
    _evaluationSystemWindow = eng::Ref<eng::GameObject>(&window);
    Step2();
}

void TutorialEvaluation::Step2() {
    eng::GameObject* window = _evaluationSystemWindow.Get();
    eng::GameObject* current = window ? Rating().CurLevelContainer(*window) : nullptr;
    if (!current) return CompleteForMissing("the rating window has no current level");
    // The text names level 1 whatever level the window shows. Without a config for it the name is
    // empty, and the step still runs.
    const EvaluationSystemConfig* level1 = EvaluationSystemConfigMgr::Instance().GetEvaluationSystemConfigByLevel(1);
    const std::string name = level1 ? LocalizationMgr::GetText(level1->name) : std::string();
    eng::Ref<TutorialEvaluation> self(this);
    LiftAndExplain(*current, StrUtil::ReplacePlaceHolder(RatingWord(2), name), -400, "TutorialEvaluation2", [self] {
        if (TutorialEvaluation* me = self.Get()) me->Step3();
    });
}

// Same pattern as Step2 for the next level, with an offset of the opposite sign and a text that
// takes no name.
void TutorialEvaluation::Step3() {
    eng::GameObject* window = _evaluationSystemWindow.Get();
    eng::GameObject* next = window ? Rating().NextLevelContainer(*window) : nullptr;
    if (!next) return CompleteForMissing("the rating window has no next level");
    eng::Ref<TutorialEvaluation> self(this);
    LiftAndExplain(*next, RatingWord(3), 400, "TutorialEvaluation3", [self] {
        if (TutorialEvaluation* me = self.Get()) me->Step4();
    });
}

void TutorialEvaluation::Step4() {
    eng::GameObject* window = _evaluationSystemWindow.Get();
    eng::Button* rise = window ? Rating().CanJoinButton(*window) : nullptr;
    // A missing or inactive button counts as a normal end here: it is logged and goes to Complete,
    // not to CompleteForMissing as in the earlier steps.
    if (!rise || !rise->gameObject().activeSelf()) {
        LogUtil::Log("TutorialEvaluation -> btn activeSelf is false");
        Complete();
        return;
    }
    TutorialOverlay& overlay = Overlay();
    overlay.HighLightUi(&rise->gameObject());
    overlay.ShowMask(0.7f, true);
    overlay.ShowWordByLocalPos(RatingWord(4), {0, overlay.LocalPosOfUi(rise->gameObject()).y + 200});
    eng::Ref<TutorialEvaluation> self(this);
    eng::Ref<eng::Button> lifted(rise);
    // The button's own tap raises the rating.
    AddOnceTapHandlerInWindow(*rise, *window, [self, lifted] {
        if (!self.Get()) return;
        LogTutorialEvent("TutorialEvaluation4");
        TutorialOverlay& o = Overlay();
        if (eng::Button* b = lifted.Get()) o.ResumeHighLightUi(&b->gameObject());
        o.HideWord();
        o.HideMask();
        // Complete comes last, after the button is back in its place and the word and mask are
        // hidden.
        self.Get()->Complete();
    }, [self] {
        // Closing the window takes the button away, so without this second callback the tutorial
        // would wait for a tap that can't come.
        if (TutorialEvaluation* me = self.Get()) me->CompleteForMissing("the rating window closed before its rise");
    });
}

// The camera is freed and the end reported before the page is released, so a tutorial that starts at the release
// keeps its own camera lock.
void TutorialEvaluation::ReleaseHeld() { Camera().ResumeCameraMove(); }

// Step4 comes here directly, both when its button is not shown and after the tap. The reported
// number is 14, which matches the key's place in TutorialKeyEnum::all (index 13, plus 1).
void TutorialEvaluation::Complete() {
    Camera().ResumeCameraMove();
    TutorialSeams::Reports().ReportCompleteTutorial(kSdkId, TutorialKeyEnum::evaluation);
    TutorialCtrlBase::Complete();
}

}  // namespace game
