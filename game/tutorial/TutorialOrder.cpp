/*
 * Leads the player through seven steps around the order office, each starting the next from a tap,
 * a timer or an event. Steps 1 to 3 play in the park, 4 to 6 in the order window and 7 on the main
 * page. The step callbacks hold a Ref to the controller, since it may be gone when they run. A
 * step whose target is missing goes to Abort; both Abort and step 7 end in Complete, which lets
 * the camera move again.
 */
#include "game/tutorial/TutorialOrder.h"

#include "engine/core/GameObject.h"
#include "game/core/localisation/LocalizationKeyEnum.h"
#include "game/core/localisation/LocalizationMgr.h"
#include "game/core/time/TimeMgr.h"
#include "game/core/util/LogUtil.h"
#include "game/core/windows/WindowMgr.h"
#include "game/core/windows/WindowPrefabKeyEnum.h"
#include "game/tutorial/TutorialLiftedTapStep.h"
#include "game/tutorial/TutorialMgr.h"
#include "game/tutorial/TutorialParkPoint.h"
#include "game/tutorial/seams/TutorialFeatureSeams.h"

namespace game {
namespace {

constexpr const char* kUiEffect = "UIEffect";

ITutorialOrders& Orders() { return TutorialSeams::Get<ITutorialOrders>(); }

std::string StepText(int n) { return LocalizationMgr::GetText(LocalizationKeyEnum::tutorialOrder + std::to_string(n)); }

// The office in main-page coordinates, for the text and the hole, whereas OfficePos is the park
// position that is converted for the finger. Both give zero without an office, so Step1 has to
// rule that case out first.
eng::Vector2 OfficeLocal() {
    eng::GameObject* office = Orders().Office();
    return office ? TutorialSeams::MainPage().WorldToLocalPos(office->transform().position()) : eng::Vector2{};
}

eng::Vector3 OfficePos() {
    eng::GameObject* office = Orders().Office();
    return office ? office->transform().position() : eng::Vector3{};
}

}  // namespace

void TutorialOrder::StartTutorial(Action obj) {
    LogTutorialEvent("TutorialOrder0");
    TutorialCtrlBase::StartTutorial(std::move(obj));
    Step1();
    TutorialSeams::Get<ITutorialCamera>().LockCameraMove();
    TutorialSeams::Reports().ReportStartTutorial();
}

void TutorialOrder::Step1() {
    if (!Orders().Office()) return Abort("Tutorial order: the park has no order office");
    TutorialOverlay& overlay = Overlay();
    overlay.ShowMask(0.7f, true);
    eng::Ref<TutorialOrder> self(this);
    overlay.CommonShowWordAndClick(StepText(1), {0, 0}, [self] {
        if (!self.Get()) return;
        LogTutorialEvent("TutorialOrder1");
        // CommonShowWordAndClick has just taken the mask down. A fully transparent one goes up to
        // block taps while the camera travels, until Step2 shows its own.
        Overlay().ShowMask(0, true);
        Orders().SetOfficeLockedLookLayer(kUiEffect);
        TutorialSeams::Get<ITutorialCamera>().FocusByParkObjId(kOffice, [self] {
            if (TutorialOrder* me = self.Get()) me->After(0.2f, [self] { self.Get()->Step2(); });
        });
    }, 0.7f, true);
}

void TutorialOrder::Step2() {
    TutorialOverlay& overlay = Overlay();
    overlay.ShowFinger(OverlayPosOfParkPos(overlay, OfficePos()), {});
    eng::Ref<TutorialOrder> self(this);
    overlay.CommonShowWordAndClick(StepText(2), {0, OfficeLocal().y - 200}, [self] {
        TutorialOrder* me = self.Get();
        if (!me) return;
        LogTutorialEvent("TutorialOrder2");
        TutorialOverlay& o = Overlay();
        o.HideFinger();
        o.ShowMask(0, true);
        Orders().UnLockAndViewEffect();
        Orders().ResumeOfficeLockedLookLayer();
        // The transparent mask goes on blocking taps during these five seconds.
        me->After(5, [self] { self.Get()->Step3(); });
    }, 0.7f, true);
}

void TutorialOrder::Step3() {
    PlainEvent* officeTap = Orders().OfficeClickEvent();
    if (!officeTap) return Abort("Tutorial order: the office takes no taps");
    TutorialOverlay& overlay = Overlay();
    // The mask must not take taps here, because the next tap has to reach the office itself.
    overlay.ShowMask(0.7f, false);
    overlay.ShowFinger(OverlayPosOfParkPos(overlay, OfficePos()), {});
    const eng::Vector2 office = OfficeLocal();
    overlay.ShowClickMask(office, kHoleSize, kHoleSize);
    Orders().SetOfficeLayer(kUiEffect);
    // The hole reaches 175 units from its centre, so text placed 200 lower starts from a point 25
    // units under its edge: an office at y 100 gives a hole from -75 to 275 and text at -100.
    overlay.ShowWordByLocalPos(StepText(3), {0, office.y - 200});
    officeTap->AddListener(PlainEvent::Listener::Method(this, &TutorialOrder::OnOfficeClick));
}

// Nothing in this method opens the order window; it only prepares for the window to open or fail.
void TutorialOrder::OnOfficeClick() {
    LogTutorialEvent("TutorialOrder3");
    if (WindowMgr* windows = WindowMgr::instance)
        windows->windowOpenEvent.AddListener(GameObjEvent::Listener::Method(this, &TutorialOrder::OnWindowOpen));
    // An order window that cannot open leaves the tutorial where its exit would.
    eng::Ref<TutorialOrder> self(this);
    _windowAnswered = WhenWindowFails(WindowPrefabKeyEnum::orderSystemWindow, [self] {
        TutorialOrder* me = self.Get();
        if (!me) return;
        // Comes before Step7, so a window that opens late cannot start Step4 beside it.
        me->StopListening();
        me->Step7();
    });
    // Taken off so that a second tap does not run this again. The listener is built anew here, so
    // the removal relies on a match by object and method.
    if (PlainEvent* officeTap = Orders().OfficeClickEvent())
        officeTap->RemoveListener(PlainEvent::Listener::Method(this, &TutorialOrder::OnOfficeClick));
    Orders().ResumeOfficeLayer();
    TutorialOverlay& overlay = Overlay();
    overlay.HideFinger();
    overlay.HideWord();
    overlay.HideClickMask();
}

void TutorialOrder::OnWindowOpen(eng::GameObject* go) {
    // The event reports other windows too; those are passed over and the listening goes on.
    if (!go || !Orders().IsOrderWindow(*go)) return;
    orderSystemWindow = eng::Ref<eng::GameObject>(go);
    *_windowAnswered = true;
    // Taken off before Step4 is arranged, so opening the window again cannot start that step
    // twice.
    StopListening();
    eng::Ref<TutorialOrder> self(this);
    // Step4 runs two frames later and not inside the open event: each nested NextFrameDo adds one
    // frame.
    if (TimeMgr* time = TimeMgr::instance)
        time->NextFrameDo([self] {
            if (TimeMgr* t = TimeMgr::instance)
                t->NextFrameDo([self] {
                    if (TutorialOrder* me = self.Get()) me->Step4();
                });
        });
}

void TutorialOrder::Step4() {
    eng::GameObject* window = orderSystemWindow.Get();
    eng::GameObject* tile = window ? Orders().GetRandomOrderItem(*window) : nullptr;
    if (!tile) return Abort("Tutorial order step 4 error: the board has no order");
    eng::Ref<TutorialOrder> self(this);
    LiftedTapStep(*this, *tile, StepText(4), {0, Overlay().LocalPosOfUi(*tile).y - 200}, [self](eng::GameObject* t) {
        LogTutorialEvent("TutorialOrder4");
        // The tile can be gone by the time of the tap. Step5 follows either way, as it finds its
        // panel through the window and not through the tile.
        if (t) Orders().SelectOrderItem(*t);
        self.Get()->Step5();
    });
}

void TutorialOrder::Step5() {
    eng::GameObject* window = orderSystemWindow.Get();
    eng::GameObject* panel = window ? Orders().Particulars(*window) : nullptr;
    if (!panel) return Abort("Tutorial order step 5 error: the window has no details panel");
    eng::Ref<TutorialOrder> self(this);
    LiftedTapStep(*this, *panel, StepText(5), {0, Overlay().LocalPosOfUi(*panel).y + 200}, [self](eng::GameObject*) {
        LogTutorialEvent("TutorialOrder5");
        self.Get()->Step6();
    });
}

void TutorialOrder::Step6() {
    eng::GameObject* window = orderSystemWindow.Get();
    eng::Button* exit = window ? Orders().ExitBtn(*window) : nullptr;
    if (!exit) return Abort("Tutorial order step 6 error: the window has no exit button");
    TutorialOverlay& overlay = Overlay();
    overlay.ShowMask(0.7f, true);
    overlay.HighLightUi(&exit->gameObject());
    overlay.ShowWordByLocalPos(StepText(6), {0, 0});
    // Lifting keeps the world position, so the button's place is still right for the finger after
    // HighLightUi.
    overlay.ShowFinger(exit->transform().position(), {});
    eng::Ref<TutorialOrder> self(this);
    eng::Ref<eng::Button> button(exit);
    // The window closing some other way leaves the tutorial where the exit tap would.
    auto closed = [self] {
        if (!self.Get()) return;
        Overlay().HideWord();
        Overlay().HideFinger();
        self.Get()->Step7();
    };
    AddOnceTapHandlerInWindow(*exit, *window, [button, closed] {
        LogTutorialEvent("TutorialOrder6");
        // The button goes back to its window before closed() moves on to Step7.
        if (eng::Button* b = button.Get()) Overlay().ResumeHighLightUi(&b->gameObject());
        closed();
    }, closed);
}

// Reached from the exit tap, from the window closing some other way and from an order window that
// failed to open, so it puts up its own mask and does not count on step 6.
void TutorialOrder::Step7() {
    eng::Button* order = TutorialSeams::Get<ITutorialRightBottomButtons>().GetBtnForTutorial(TutorialRightBottomButton::Order);
    if (!order) return Abort("Tutorial order step 7 error: the main page has no order button");
    Overlay().ShowMask(0.7f, true);
    eng::Ref<TutorialOrder> self(this);
    eng::GameObject& button = order->gameObject();
    LiftedTapStep(*this, button, StepText(7), {0, Overlay().LocalPosOfUi(button).y + 200}, [self](eng::GameObject*) {
        LogTutorialEvent("TutorialOrder7");
        Overlay().HideFinger();
        self.Get()->Complete();
    });
}

// Called from different steps, so it hides each overlay part whether or not that step had shown
// it. It ends through Complete, as a finished run does, and not through TutorialAbandoned.
void TutorialOrder::Abort(const std::string& why) {
    LogUtil::LogErr(why);
    TutorialOverlay& overlay = Overlay();
    overlay.HideWord();
    overlay.HideFinger();
    overlay.HideClickMask();
    overlay.HideMask();
    Orders().ResumeOfficeLayer();
    Complete();
}

void TutorialOrder::Complete() {
    // Comes first, so no window event can start Step4 once the tutorial is completing.
    StopListening();
    TutorialCtrlBase::Complete();
    TutorialSeams::Get<ITutorialCamera>().ResumeCameraMove();
    TutorialSeams::Reports().ReportCompleteTutorial(9, TutorialKeyEnum::order);
}

void TutorialOrder::StopListening() {
    if (WindowMgr* windows = WindowMgr::instance)
        windows->windowOpenEvent.RemoveListener(GameObjEvent::Listener::Method(this, &TutorialOrder::OnWindowOpen));
}

// These listeners are bound to plain `this`, unlike the lambdas that hold a Ref, so they must be
// off before the object goes.
void TutorialOrder::OnDestroy() {
    StopListening();
    if (PlainEvent* officeTap = Orders().OfficeClickEvent())
        officeTap->RemoveListener(PlainEvent::Listener::Method(this, &TutorialOrder::OnOfficeClick));
}

}  // namespace game
