#include "game/tutorial/TutorialSkiLowBeltLineUp.h"

#include "engine/core/GameObject.h"
#include "engine/data/TemplateInstantiator.h"
#include "game/core/events/EventMgr.h"
#include "game/core/localisation/LocalizationKeyEnum.h"
#include "game/core/localisation/LocalizationMgr.h"
#include "game/core/records/BigNumItemData.h"
#include "game/core/time/TimeMgr.h"
#include "game/core/util/LogUtil.h"
#include "game/state/handlers/ItemDataHandler.h"
#include "game/tutorial/TutorialMgr.h"
#include "game/tutorial/TutorialParkPoint.h"
#include "game/tutorial/seams/TutorialFeatureSeams.h"

namespace game {
namespace {

// Logged for a missing row, for a copy without an upgrade button, and for a tap that neither
// starts a camera focus nor opens the ring.
constexpr const char* kStep4Error = "Tutorial ski low belt line up step 4 error";

ITutorialBeltLineUp& Belt() { return TutorialSeams::Get<ITutorialBeltLineUp>(); }
ITutorialQuickUpgrade& Quick() { return TutorialSeams::Get<ITutorialQuickUpgrade>(); }

std::string StepText(int n) {
    return LocalizationMgr::GetText(LocalizationKeyEnum::tutorialQuickUpgrade + std::to_string(n));
}

// The head of the line serves twice: as the camera's target in Step1 and, through its height on
// the page, as the anchor of Step2's word.
eng::Vector3 HeadSlot() { return TutorialSeams::Get<ITutorialZones>().GetQueueFirstPointForTutorial(); }

// `frames` frames from now, while the tutorial still exists.
void FramesLater(int frames, eng::Ref<TutorialSkiLowBeltLineUp> self, void (TutorialSkiLowBeltLineUp::*step)()) {
    TimeMgr* time = TimeMgr::instance;
    if (!time) return;
    time->NextFrameDo([frames, self, step] {
        // With 2 frames, the first callback sees 2 > 1 and queues another with 1, and that one
        // runs the step. A count of 1 or less runs it on the next frame.
        if (frames > 1) return FramesLater(frames - 1, self, step);
        if (TutorialSkiLowBeltLineUp* me = self.Get()) (me->*step)();
    });
}

}  // namespace

void TutorialSkiLowBeltLineUp::StartTutorial(Action obj) {
    TutorialCtrlBase::StartTutorial(std::move(obj));
    TutorialSeams::Get<ITutorialCamera>().LockCameraMove();
    // The page is held in the name of this game object, and Complete releases it with the same
    // object.
    EventMgr::Instance().occupyMainPage.Invoke(&gameObject());
    FillSkiLowBeltQueueWithMockGuest();
    Step1();
    TutorialSeams::Reports().ReportStartTutorial();
}

void TutorialSkiLowBeltLineUp::FillSkiLowBeltQueueWithMockGuest() {
    const int n = Belt().GetMaxLineUpPeopleNum();
    const int k = Belt().GetLinUpPeopleNum();
    // Fills the free slots from the tail on: with room for 10 and 7 already waiting, slots 7, 8
    // and 9 get walkers. A line that is already full gets none.
    for (int s = k; s < n; ++s) {
        TutorialMockGuest walker = Belt().AddMockGuestAtSlot(s);
        // A slot that yields no walker is passed over, so the list starts out with live walkers
        // and the count may be lower than the number of free slots.
        if (!walker.expired()) _mockGuests.push_back(std::move(walker));
    }
}

void TutorialSkiLowBeltLineUp::RemoveSkiLowBeltQueueMockGuest() {
    // The list is emptied before the removals start, so code they trigger sees no walkers left,
    // and a second call removes nothing.
    std::vector<TutorialMockGuest> walkers = std::move(_mockGuests);
    _mockGuests.clear();
    for (const TutorialMockGuest& walker : walkers) Belt().RemoveMockGuest(walker);
}

void TutorialSkiLowBeltLineUp::Step1() {
    // Resumed in Complete, which the error exits pass through as well.
    Belt().PauseBeltForTutorial();
    eng::Ref<TutorialSkiLowBeltLineUp> self(this);
    Overlay().CommonShowWordAndClick(StepText(1), {0, 0}, [self] {
        if (!self.Get()) return;
        LogTutorialEvent("TutorialQuickUpgrade1");
        // The tap has just hidden the dim mask, so an invisible blocker takes its place. Without
        // it taps would reach the game while the camera travels and during the wait after it.
        Overlay().ShowMask(0, true);
        TutorialSeams::Get<ITutorialCamera>().FocusByPos(HeadSlot(), TutorialFocusLevel::DoNotChange, [self] {
            if (TutorialSkiLowBeltLineUp* me = self.Get())
                me->After(1, [self] {
                    Overlay().HideMask();
                    self.Get()->Step2();
                });
        });
    }, 0.7f, true);
}

void TutorialSkiLowBeltLineUp::Step2() {
    // The coins are given before the row is tapped in Step4, where too few coins would be one of
    // the grounds for refusing the upgrade.
    ItemDataHandler::Instance().GainItem(BigNumItemData::GetCoin(BigNumber(kGiftCoins)));
    Belt().HighLightAllGuestInQueue();
    Quick().ShowQuickUpgradeBtn();
    eng::Ref<TutorialSkiLowBeltLineUp> self(this);
    // Measured after the camera has arrived, since the slot's place on the page depends on the
    // camera. A head at y 100 puts the word at 100 - 325 = -225.
    const float headY = TutorialSeams::MainPage().WorldToLocalPos(HeadSlot()).y;
    Overlay().CommonShowWordAndClick(StepText(2), {0, headY - 325}, [self] {
        if (TutorialSkiLowBeltLineUp* me = self.Get()) me->Step3();
    }, 0.7f, true);
}

void TutorialSkiLowBeltLineUp::Step3() {
    TutorialTapTarget button = Quick().QuickUpgradeBtn();
    if (!button.object || !button.button) {
        // ErrorExit clears the overlay but not the queue's highlight, so this branch has to end
        // the highlight itself.
        Belt().ResumeAllGuestInQueueHighLight();
        return ErrorExit("Tutorial ski low belt line up step 3 error: no quick-upgrade button");
    }
    TutorialOverlay& overlay = Overlay();
    overlay.HighLightUi(button.object);
    overlay.ShowFinger(button.object->transform().position(), {});
    // Blocks taps everywhere except on the button, which was lifted above the mask. No
    // tap-anywhere catcher is bound here, so the button's own tap leads on.
    overlay.ShowMask(0.7f, true);
    overlay.ShowWordByLocalPos(StepText(3), {0, overlay.LocalPosOfUi(*button.object).y + 200});
    Belt().ResumeAllGuestInQueueHighLight();
    eng::Ref<TutorialSkiLowBeltLineUp> self(this);
    eng::Ref<eng::GameObject> lifted(button.object);
    AddOnceTapHandler(*button.button, [self, lifted] {
        TutorialSkiLowBeltLineUp* me = self.Get();
        if (!me) return;
        LogTutorialEvent("TutorialQuickUpgrade2");
        TutorialOverlay& o = Overlay();
        if (eng::GameObject* b = lifted.Get()) o.ResumeHighLightUi(b);
        o.HideFinger();
        // The dim mask is left up: Step4 shows none of its own and lifts the row's copy above this
        // one.
        o.HideWord();
        me->After(0.3f, [self] { FramesLater(1, self, &TutorialSkiLowBeltLineUp::Step4); });
    });
}

void TutorialSkiLowBeltLineUp::Step4() {
    TutorialTapTarget row = Quick().SkiLowBuildingRow();
    if (!row.object) return ErrorExit(kStep4Error);
    _convenientUpgradeItem = eng::Ref<eng::GameObject>(row.object);
    // The copy lives on the overlay, in the interface's space like the row.
    eng::GameObject* copy = eng::TemplateInstantiator::Instantiate(*row.object, &Overlay().transform());
    // The copy is laid exactly over the row. If no copy could be made, the row itself plays its
    // part, and both fields then refer to the same object, which DestroyCopy has to tell apart.
    if (copy) copy->transform().SetPosition(row.object->transform().position());
    else copy = row.object;
    _newConvenientUpgradeItem = eng::Ref<eng::GameObject>(copy);
    eng::Button* copyButton = Quick().RowUpgradeButton(*copy);
    if (!copyButton) return ErrorExit(kStep4Error);
    // Clears whatever the button carried, so that a tap runs just the two listeners added below.
    copyButton->onClick.RemoveAllListeners();
    TutorialOverlay& overlay = Overlay();
    overlay.ShowWordByLocalPos(StepText(4), {0, overlay.LocalPosOfUi(*copy).y + 350});
    overlay.HighLightUi(copy);
    // The row's own action first: the step binds to the camera focus it starts.
    eng::Ref<eng::GameObject> original(row.object);
    copyButton->onClick.AddListener(eng::Delegate<>::Lambda(this, "rowAction", [original] {
        if (eng::GameObject* r = original.Get()) Quick().ClickRow(*r);
    }));
    // Kept in a field so that DestroyCopy can later remove this very delegate from the button.
    _copyStepHandler = std::make_shared<eng::Delegate<>>(
        eng::Delegate<>::Method(this, &TutorialSkiLowBeltLineUp::OnCopyTapped));
    copyButton->onClick.AddListener(*_copyStepHandler);
}

// Runs after the row's own action in the same tap, so the upgrade has by then been accepted or
// refused. What that action left behind, a camera on the move or an open ring, decides how to go
// on.
void TutorialSkiLowBeltLineUp::OnCopyTapped() {
    TutorialOverlay& overlay = Overlay();
    overlay.HideWord();
    if (eng::GameObject* copy = _newConvenientUpgradeItem.Get()) overlay.ResumeHighLightUi(copy);
    overlay.ShowMask(0, true);
    LogTutorialEvent("TutorialQuickUpgrade3");
    eng::Ref<TutorialSkiLowBeltLineUp> self(this);
    const bool focusing = TutorialSeams::Get<ITutorialCamera>().BindCameraFocusCompleteEvent([self] {
        if (self.Get()) FramesLater(2, self, &TutorialSkiLowBeltLineUp::Step5);
    });
    // The copy goes on every branch. Should ErrorExit follow, its own call to DestroyCopy finds
    // the field empty and returns.
    DestroyCopy();
    if (focusing) return;
    // The camera was there already: the ring stands open at once.
    if (Quick().IsRingOpen()) return FramesLater(2, self, &TutorialSkiLowBeltLineUp::Step5);
    // A refused upgrade (coins, experience, lock, top level) opens no ring: nothing would lead on.
    ErrorExit(kStep4Error);
}

// May be called repeatedly: from the tap, from an error exit and from OnDestroy. The field is
// cleared first, so later calls have nothing to do.
void TutorialSkiLowBeltLineUp::DestroyCopy() {
    eng::GameObject* copy = _newConvenientUpgradeItem.Get();
    _newConvenientUpgradeItem = {};
    if (!copy) return;
    if (eng::Button* button = Quick().RowUpgradeButton(*copy)) {
        if (_copyStepHandler) button->onClick.RemoveListener(*_copyStepHandler);
    }
    // When the row stood in for the copy it belongs to the dialog and must survive; it merely
    // loses the step's handler.
    if (copy != _convenientUpgradeItem.Get()) eng::Object::Destroy(copy);
}

void TutorialSkiLowBeltLineUp::Step5() {
    TutorialTapTarget speed = Quick().BeltSpeedRingButton();
    if (!speed.object || !speed.button) {
        TutorialOverlay& overlay = Overlay();
        overlay.HideFinger();
        overlay.HideMask();
        Complete();
        LogUtil::LogErr("step5 error btn is null");
        return;
    }
    Overlay().ShowMask(0, true);
    // The ring's buttons are still popping out to their places: lifted now, one would land elsewhere.
    eng::Ref<TutorialSkiLowBeltLineUp> self(this);
    WhenSettled(*speed.object, [self] {
        if (TutorialSkiLowBeltLineUp* me = self.Get()) me->LiftBeltSpeedButton();
    });
}

void TutorialSkiLowBeltLineUp::LiftBeltSpeedButton() {
    // Fetched again instead of being passed on from Step5, because the button may have gone while
    // the ring was settling.
    TutorialTapTarget speed = Quick().BeltSpeedRingButton();
    TutorialOverlay& overlay = Overlay();
    if (!speed.object || !speed.button) {
        overlay.HideMask();
        Complete();
        LogUtil::LogErr("step5 error btn is null");
        return;
    }
    // Read before the lift, while it is still a park position, which is what OverlayPosOfParkPos
    // expects. The finger's shift is added in park units too: a button at (2, 1) is pointed at
    // from (2.7, 0.7).
    const eng::Vector3 at = speed.object->transform().position();
    overlay.HighLightUi(speed.object);
    overlay.ShowMask(0, true);
    overlay.ShowFinger(OverlayPosOfParkPos(overlay, at + eng::Vector3{0.7f, -0.3f, 0}), {});
    eng::Ref<TutorialSkiLowBeltLineUp> self(this);
    eng::Ref<eng::GameObject> lifted(speed.object);
    AddOnceTapHandler(*speed.button, [self, lifted] {
        TutorialSkiLowBeltLineUp* me = self.Get();
        if (!me) return;
        LogTutorialEvent("TutorialQuickUpgrade4");
        TutorialOverlay& o = Overlay();
        if (eng::GameObject* b = lifted.Get()) o.ResumeHighLightUi(b);
        me->Complete();
        o.HideFinger();
        o.HideMask();
    });
}

// Ends the tutorial as completed, not as pending: the same report is sent and the same releases
// are made as after a full run.
void TutorialSkiLowBeltLineUp::ErrorExit(const std::string& line) {
    LogUtil::LogErr(line);
    TutorialOverlay& overlay = Overlay();
    overlay.HideWord();
    overlay.HideFinger();
    overlay.HideMask();
    DestroyCopy();
    Complete();
}

void TutorialSkiLowBeltLineUp::Complete() {
    // A second call returns here, so the releases and the report of the end happen once.
    if (_completed) return;
    _completed = true;
    TutorialCtrlBase::Complete();
    Belt().ResumeBeltForTutorial();
    EventMgr::Instance().releaseOccupyMainPage.Invoke(&gameObject());
    TutorialSeams::Get<ITutorialCamera>().ResumeCameraMove();
    TutorialSeams::Reports().ReportCompleteTutorial(6, TutorialKeyEnum::skiLowBeltLineUp);
    // Every way out lets the line go: a scripted walker at its head would hold the belt for good.
    RemoveSkiLowBeltQueueMockGuest();
}

// The copy is a child of the overlay, not of this object, so it would outlive a tutorial destroyed
// between Step4 and the tap, with a handler still bound to it.
void TutorialSkiLowBeltLineUp::OnDestroy() { DestroyCopy(); }

}  // namespace game
