#include "game/tutorial/TutorialSchoolBus.h"

#include "game/core/config/GameConfig.h"
#include "game/core/config/SortingOrderNameEnum.h"
#include "game/core/localisation/LocalizationKeyEnum.h"
#include "game/core/util/StrUtil.h"
#include "game/core/windows/WindowPrefabKeyEnum.h"
#include "game/tutorial/TutorialMgr.h"
#include "game/tutorial/TutorialParkPoint.h"
#include "game/tutorial/seams/TutorialSchoolBusUnwired.h"
#include "game/tutorial/seams/TutorialSeams.h"

namespace game {
namespace {

ITutorialSchoolBus& School() { return TutorialSeams::Get<ITutorialSchoolBus>(); }
ITutorialCamera& Camera() { return TutorialSeams::Get<ITutorialCamera>(); }

std::string BusWord(int n) { return TutorialCtrlBase::Word(LocalizationKeyEnum::tutorialSchoolBus, n); }

}  // namespace

// The camera is locked and the start reported before the first step, so a bus that cannot come reports its end
// after its start and leaves the camera free.
void TutorialSchoolBus::StartTutorial(Action obj) {
    TutorialCtrlBase::StartTutorial(std::move(obj));
    Camera().LockCameraMove();
    TutorialSeams::Reports().ReportStartTutorial();
    Step1();
}

void TutorialSchoolBus::Step1() {
    eng::Ref<TutorialSchoolBus> self(this);
    School().StartSchoolGuestEventNowForTutorial([self](eng::GameObject* bus) {
        TutorialSchoolBus* me = self.Get();
        if (!me) return;
        if (!bus) return me->CompleteForMissing("no school bus came");
        me->_schoolBus = eng::Ref<eng::GameObject>(bus);
        Overlay().CommonShowWordAndClick(BusWord(1), {0, 0}, [self] {
            if (TutorialSchoolBus* t = self.Get()) t->Step2();
        }, 0.7f, true);
    });
}

void TutorialSchoolBus::Step2() {
    eng::GameObject* bus = _schoolBus.Get();
    if (!bus) return CompleteForMissing("the school bus is gone");
    Overlay().ShowMask(0, true);
    eng::Ref<TutorialSchoolBus> self(this);
    Camera().FocusByPos(bus->transform().position(), TutorialFocusLevel::DoNotChange, [self] {
        TutorialSchoolBus* me = self.Get();
        eng::GameObject* b = me ? me->_schoolBus.Get() : nullptr;
        if (!b) {
            if (me) me->CompleteForMissing("the school bus is gone");
            return;
        }
        TutorialOverlay& overlay = Overlay();
        overlay.ShowFinger(OverlayPosOfParkPos(overlay, b->transform().position()), {});
        School().SetBusSortingLayer(*b, SortingOrderNameEnum::uiEffect);
        const std::string word = StrUtil::ReplacePlaceHolder(BusWord(2), std::to_string(GameConfig::schoolGuestNum));
        const float y = TutorialSeams::MainPage().WorldToLocalPos(b->transform().position()).y;
        overlay.CommonShowWordAndClick(word, {0, y - 200}, [self] {
            TutorialSchoolBus* t = self.Get();
            eng::GameObject* tapped = t ? t->_schoolBus.Get() : nullptr;
            if (!tapped) {
                if (t) t->CompleteForMissing("the school bus is gone");
                return;
            }
            School().ResumeBusSortingLayer(*tapped);
            Overlay().HideFinger();
            // Listened to before the tap opens the offer: its open, or the report that it cannot open (the
            // tutorial then gives the page and the camera back unrecorded).
            t->WhenWindowOpens(WindowPrefabKeyEnum::schoolGuestAdWindow,
                               [](eng::GameObject& w) { return School().IsSchoolGuestAdWindow(w); },
                               [self](eng::GameObject& w) {
                                   if (TutorialSchoolBus* opened = self.Get()) opened->OnSchoolWindowOpen(w);
                               });
            School().ClickBus(*tapped);
        }, 0.7f, true);
        // A bus low on the screen (its stop at the park's lower edge) would put the word over the line inviting the
        // tap: the word goes as far above the bus instead.
        if (overlay.WordReachesContinueLine(kWordGap)) overlay.ShowWordByLocalPos(word, {0, y + 200});
    });
}

void TutorialSchoolBus::OnSchoolWindowOpen(eng::GameObject& window) {
    _schoolGuestAdWindow = eng::Ref<eng::GameObject>(&window);
    Step3();
}

void TutorialSchoolBus::Step3() {
    eng::GameObject* window = _schoolGuestAdWindow.Get();
    eng::Button* free = window ? School().FreeButton(*window) : nullptr;
    if (!free || !free->gameObject().activeInHierarchy()) return CompleteForMissing("the offer shows no free button");
    TutorialOverlay& overlay = Overlay();
    overlay.ShowFinger(free->transform().position(), {});
    overlay.HighLightUi(&free->gameObject());
    overlay.ShowMask(0.7f, true);
    eng::Ref<TutorialSchoolBus> self(this);
    eng::Ref<eng::Button> lifted(free);
    AddOnceTapHandlerInWindow(*free, *window, [self, lifted] {
        if (!self.Get()) return;
        TutorialOverlay& o = Overlay();
        o.HideFinger();
        if (eng::Button* b = lifted.Get()) o.ResumeHighLightUi(&b->gameObject());
        o.HideMask();
        self.Get()->Complete();
    }, [self] {
        if (TutorialSchoolBus* me = self.Get())
            me->CompleteForMissing("the offer closed before its free bus was taken");
    });
}

// The tutorial's bus does not stay at its stop waiting for an offer that never came: it drives off as after a
// refusal, and its leaving starts the regular cycle.
void TutorialSchoolBus::ReleaseHeld() {
    Camera().ResumeCameraMove();
    if (eng::GameObject* bus = _schoolBus.Get()) {
        School().ResumeBusSortingLayer(*bus);
        School().SendBusAway(*bus);
    }
}

// The camera is freed and the end reported before the page is released, so a tutorial that starts at the release
// keeps its own camera lock.
void TutorialSchoolBus::Complete() {
    Camera().ResumeCameraMove();
    TutorialSeams::Reports().ReportCompleteTutorial(kSdkId, TutorialKeyEnum::schoolBus);
    TutorialCtrlBase::Complete();
}

}  // namespace game
