/*
 * Leads one scripted guest through a chain of steps, Step0 to Step7, and then closes the tutorial
 * in Complete. Control passes by callbacks: a step starts a walk or shows a text and hands over
 * the step that follows, to be run on arrival or on the tap. Those callbacks hold a Ref to the
 * tutorial and check it when they run, since the tutorial may be gone by then. The scene is
 * reached through services looked up at each use, so the guest reference is the state the steps
 * share. A guest that cannot be made ends the chain at once.
 */
#include "game/tutorial/Tutorial1.h"

#include "game/core/util/LogUtil.h"
#include "game/tutorial/TutorialMgr.h"
#include "game/tutorial/seams/TutorialSeams.h"

namespace game {
namespace {

ITutorialNewer1Guest& Visit() { return TutorialSeams::Get<ITutorialNewer1Guest>(); }
ITutorialCamera& Camera() { return TutorialSeams::Get<ITutorialCamera>(); }
ITutorialZones& Zones() { return TutorialSeams::Get<ITutorialZones>(); }
// Shows the mask at 0 where the texts use kWordMask. The steps put it up for the stretches between
// texts, while the guest walks.
void InvisibleBlocker(TutorialOverlay& overlay) { overlay.ShowMask(0, true); }

constexpr float kWordMask = 0.7f;
constexpr float kSettleAfterFocus = 0.2f;

}  // namespace

// The Ref is tested when the returned action runs, not when it is made, so a step can be handed to
// a long walk without keeping a raw pointer to the tutorial.
TutorialCtrlBase::Action Tutorial1::Later(void (Tutorial1::*step)()) {
    eng::Ref<Tutorial1> self(this);
    return [self, step] {
        if (Tutorial1* me = self.Get()) (me->*step)();
    };
}

// Read at the moment of the call, so it fits where the guest stands then. A y of 200 puts the text
// of Step3 at 50.
float Tutorial1::GuestInterfaceY() const {
    return TutorialSeams::MainPage().WorldToLocalPos(Visit().Position()).y;
}

void Tutorial1::StartTutorial(Action obj) {
    // The base must have taken the callback before Step0, which can complete the tutorial within
    // this same call.
    TutorialCtrlBase::StartTutorial(std::move(obj));
    TutorialSeams::Reports().ReportStartTutorial();
    TutorialSeams::Get<ITutorialGuests>().SetCanGenGuest(false);
    Step0();
}

void Tutorial1::Step0() {
    eng::GameObject* made = Visit().GenGuest();
    // Completing here leaves the guest reference empty, so Complete skips the removal of a guest.
    if (!made) {
        LogUtil::LogErr("Newer1: no scripted guest; the tutorial ends");
        Complete();
        return;
    }
    guest = eng::Ref<eng::GameObject>(made);
    Visit().SetSortingOrderLayer("Top");
    Visit().PlaceAndWalkBack({0.2f, -0.2f, 0});
    Action step1 = Later(&Tutorial1::Step1);
    eng::Ref<Tutorial1> self(this);
    Overlay().CommonShowWordAndClick(NewerWord(1), {0, 0}, [self, step1] {
        if (!self.Get()) return;
        LogTutorialEvent("TutorialNewer1");
        InvisibleBlocker(Overlay());
        // The position is read on the tap and not when the text appears, so the camera goes to
        // where the guest has walked meanwhile.
        Camera().FocusSlowlyByPos(Visit().Position(), [self, step1] {
            if (Tutorial1* me = self.Get()) me->After(kSettleAfterFocus, step1);
        });
    }, kWordMask, true);
}

void Tutorial1::Step1() {
    Visit().SetSortingOrderLayer("Top");
    // A guest that has gone costs just the camera lock; the chain goes on.
    if (eng::GameObject* g = guest.Get()) Camera().LockCameraAtSth(*g);
    Step2();
}

void Tutorial1::Step2() {
    InvisibleBlocker(Overlay());
    Action step3 = Later(&Tutorial1::Step3);
    // Step3 travels through both callbacks: first the bubble plays, then the walk to the ticket
    // zone starts, and its end runs the step.
    Visit().PlayAnimBubbleOverHead([step3] { Visit().MoveToTicketZone(step3); });
}

void Tutorial1::Step3() {
    // Raised for this step and put back in the callback below, once the guest has entered the
    // lease zone.
    Zones().SetGateMachineSortingLayerForTutorial();
    Visit().InteractWithTicketForTutorial();
    TutorialOverlay& overlay = Overlay();
    overlay.ShowWordByLocalPos(NewerWord(2), {0, GuestInterfaceY() - 150});
    overlay.ShowMask(kWordMask, true);
    Action step4 = Later(&Tutorial1::Step4);
    eng::Ref<Tutorial1> self(this);
    overlay.BindOnceClickMask([self, step4] {
        if (!self.Get()) return;
        LogTutorialEvent("TutorialNewer2");
        Overlay().HideWord();
        InvisibleBlocker(Overlay());
        // The gate's layer is restored before the tutorial is checked, as that check sits inside
        // step4. The gate is thus put back even if the tutorial has gone.
        Visit().SetEnterLeaseZoneImmediately([step4] {
            Zones().ResumeGateMachineSortingLayerForTutorial();
            step4();
        });
    }, true);
}

void Tutorial1::Step4() {
    // Undoes the "Top" layer for the walk; the guest gets it again on arrival at the lease zone.
    Visit().ResumeSortOrderLayer();
    InvisibleBlocker(Overlay());
    Action step5 = Later(&Tutorial1::Step5);
    eng::Ref<Tutorial1> self(this);
    Visit().MoveToLeaseZone([self, step5] {
        if (!self.Get()) return;
        Zones().SetLeaseSortingOrderLayerForTutorial();
        Visit().SetSortingOrderLayer("Top");
        Visit().MockInteractWithLeaseZone();
        Overlay().CommonShowWordAndClick(NewerWord(3), {0, -200}, [self, step5] {
            if (!self.Get()) return;
            LogTutorialEvent("TutorialNewer3");
            InvisibleBlocker(Overlay());
            // The walk on to the dressing room is requested first, then the lease zone gives up
            // its tutorial layer.
            Visit().SetEnterDressRooImmediatelyAfterLeasing(step5);
            Zones().ResumeLeaseSortingOrderLayerForTutorial();
        }, kWordMask, true);
    });
}

void Tutorial1::Step5() {
    InvisibleBlocker(Overlay());
    Action step6 = Later(&Tutorial1::Step6);
    eng::Ref<Tutorial1> self(this);
    Visit().MoveToDressEnterPoint([self, step6] {
        if (!self.Get()) return;
        Visit().MockDressInDressingRoom();
        Overlay().CommonShowWordAndClick(NewerWord(4), {0, -400}, [self, step6] {
            if (!self.Get()) return;
            LogTutorialEvent("TutorialNewer4");
            InvisibleBlocker(Overlay());
            Visit().SetEnterSkiLowZoneImmediatelyAfterDressing(step6);
        }, kWordMask, true);
    });
}

void Tutorial1::Step6() {
    InvisibleBlocker(Overlay());
    Visit().MoveToSkiLowZoneInFrontOfBelt(Later(&Tutorial1::Step7));
}

void Tutorial1::Step7() {
    eng::Ref<Tutorial1> self(this);
    Overlay().CommonShowWordAndClick(NewerWord(5), {0, -100}, [self] {
        if (!self.Get()) return;
        LogTutorialEvent("TutorialNewer5");
        self.Get()->Complete();
    }, kWordMask, true);
}

// Reached from the last tap and from Step0 when no guest was made, so it must cope with both.
void Tutorial1::Complete() {
    TutorialSeams::Reports().ReportCompleteTutorial(1, TutorialKeyEnum::newer1);
    TutorialCtrlBase::Complete();
    LogUtil::Log("完成啦");
    // Spawning stays off past the end of this tutorial. Tutorial2 also starts with it off and
    // turns it on in its Finish.
    TutorialSeams::Get<ITutorialGuests>().SetCanGenGuest(false);
    Camera().ResumeCameraLocking();
    if (guest.Get()) Visit().RemoveGuestImmediately();
    guest = {};
    // Comes last, after the guest and the camera are released, because the manager takes over the
    // chain from here.
    if (TutorialMgr* mgr = TutorialMgr::instance) mgr->CompleteNewerTutorial(*this);
}

}  // namespace game
