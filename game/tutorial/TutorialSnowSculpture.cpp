/*
 * Leads the player from a sculpture base in the park into the hunt start window, through three of
 * its buttons, and back to the base, where a gift sculpture is applied. Each step arms the tap,
 * camera or window callback that starts the next, and callbacks reach the tutorial through a Ref
 * because they can outlast it. The base is raised above the mask by its sorting layer, while
 * window buttons are lifted by the overlay. The window part can be skipped: a base that opens
 * nothing, a window that fails to open and one closed at the last button all lead to Step6.
 */
#include "game/core/windows/WindowPrefabKeyEnum.h"
#include "game/tutorial/TutorialSnowSculpture.h"

#include "game/core/config/SortingOrderNameEnum.h"
#include "game/core/events/EventMgr.h"
#include "game/core/localisation/LocalizationKeyEnum.h"
#include "game/core/records/BigNumItemData.h"
#include "game/core/util/LogUtil.h"
#include "game/state/handlers/ItemDataHandler.h"
#include "game/tutorial/TutorialMgr.h"
#include "game/tutorial/TutorialParkPoint.h"
#include "game/tutorial/seams/TutorialSeams.h"
#include "game/tutorial/seams/TutorialSnowSculptureUnwired.h"

namespace game {
namespace {

ITutorialSnowSculpture& Hall() { return TutorialSeams::Get<ITutorialSnowSculpture>(); }
ITutorialCamera& Camera() { return TutorialSeams::Get<ITutorialCamera>(); }

std::string SculptureWord(int n) { return TutorialCtrlBase::Word(LocalizationKeyEnum::tutorialSnowSculpture, n); }

}  // namespace

// The camera is locked and the start reported before the first step, so a step that ends the tutorial at once
// leaves the camera free and reports its end after its start.
void TutorialSnowSculpture::StartTutorial(Action obj) {
    TutorialCtrlBase::StartTutorial(std::move(obj));
    Camera().LockCameraMove();
    TutorialSeams::Reports().ReportStartTutorial();
    Step1();
}

// Worked out afresh on each call because the base's place on the page changes as the camera moves,
// so callers ask once the camera has arrived. A base that is gone gives (0, 0), which leaves a
// word placed relative to the screen centre.
eng::Vector2 TutorialSnowSculpture::BaseLocalPos() const {
    eng::GameObject* base = _snowSculptureBaseDevice1.Get();
    return base ? TutorialSeams::MainPage().WorldToLocalPos(base->transform().position()) : eng::Vector2{};
}

// Called from Step1 without a base, from Step2 when the window steps are skipped, and from Step4.
// These exclude one another, so a run gives at most one card.
void TutorialSnowSculpture::GainHuntCard() {
    ItemDataHandler::Instance().GainItem(BigNumItemData(kHuntCard, BigNumber(1)));
}

void TutorialSnowSculpture::Step1() {
    eng::GameObject* base = Hall().GetSnowSculptureBaseById(kBaseId);
    if (!base) {
        // Nothing to point at: the gifts still come, the tutorial ends.
        GainHuntCard();
        GainAndApplySculpture();
        CompleteForMissing("the sculpture hall has no base " + std::to_string(kBaseId));
        return;
    }
    _snowSculptureBaseDevice1 = eng::Ref<eng::GameObject>(base);
    // The raise lasts through the camera move and the first word; Step2 undoes it on both of its
    // branches if the base still exists.
    Hall().SetSortingLayerForTutorial(*base, SortingOrderNameEnum::uiEffect);
    // An invisible blocker, so that a tap during the camera move cannot open something else.
    Overlay().ShowMask(0, true);
    eng::Ref<TutorialSnowSculpture> self(this);
    Camera().FocusByPos(base->transform().position(), TutorialFocusLevel::DoNotChange, [self] {
        TutorialSnowSculpture* me = self.Get();
        if (!me) return;
        // The height is read inside the callback, after the camera has stopped. A base at y 50
        // puts the word at 300.
        Overlay().CommonShowWordAndClick(SculptureWord(1), {0, me->BaseLocalPos().y + 250}, [self] {
            if (!self.Get()) return;
            LogTutorialEvent("TutorialSnowSculpture1");
            self.Get()->Step2();
        }, 0.7f, true);
    });
}

void TutorialSnowSculpture::Step2() {
    eng::GameObject* base = _snowSculptureBaseDevice1.Get();
    PlainEvent* baseTap = base ? Hall().BaseClickEvent(*base) : nullptr;
    // The tap event is looked up only for a live base, and CanOpenHuntByBase is asked last, so it
    // never receives a null base.
    if (!base || !baseTap || !Hall().CanOpenHuntByBase(*base)) {
        // A locked base or one that already shows a sculpture opens nothing when tapped: the window steps are
        // skipped, their card is given all the same.
        LogUtil::LogWarn("snowSculpture: base " + std::to_string(kBaseId) +
                         " opens no hunt window; the window steps are skipped");
        if (base) Hall().ResumeSortingLayer(*base);
        Overlay().HideMask();
        GainHuntCard();
        Step6();
        return;
    }
    TutorialOverlay& overlay = Overlay();
    const eng::Vector2 at = BaseLocalPos();
    // Darkens without blocking, because this step needs the tap to reach the base itself. The
    // strips of the click mask below do the blocking around it.
    overlay.ShowMask(0.7f, false);
    overlay.ShowFinger(OverlayPosOfParkPos(overlay, base->transform().position()), {});
    // With the base at (0, 100), taps get through from x -200 to 200 and from y -100 to 300.
    overlay.ShowClickMask(at, 400, 400);
    overlay.ShowWordByLocalPos(SculptureWord(2), {0, at.y + 200});
    eng::Ref<TutorialSnowSculpture> self(this);
    // Listens to the base's own click event and does not open the window itself; the player's tap
    // does that.
    OnceOn(*baseTap, [self] {
        TutorialSnowSculpture* me = self.Get();
        if (!me) return;
        LogTutorialEvent("TutorialSnowSculpture2");
        TutorialOverlay& o = Overlay();
        o.HideMask();
        o.HideFinger();
        o.HideWord();
        o.HideClickMask();
        // The base returns to its normal layer before the window is awaited, so it does not stay
        // raised while the window is up.
        if (eng::GameObject* b = me->_snowSculptureBaseDevice1.Get()) Hall().ResumeSortingLayer(*b);
        // A hunt window that cannot open leaves the tutorial where its close would.
        me->WhenWindowOpens(
            WindowPrefabKeyEnum::goTreasureHuntWindow, [](eng::GameObject& w) { return Hall().IsHuntStartWindow(w); },
            [self](eng::GameObject& w) {
                if (TutorialSnowSculpture* t = self.Get()) t->OnTreasureHuntWindowOpen(w);
            },
            [self] {
                if (TutorialSnowSculpture* t = self.Get()) t->Step6();
            });
    });
}

void TutorialSnowSculpture::OnTreasureHuntWindowOpen(eng::GameObject& window) {
    // Steps 3 to 5 all take their buttons from this one window, and each checks again that it
    // still exists.
    _goTreasureHuntWindow = eng::Ref<eng::GameObject>(&window);
    Step3();
}

void TutorialSnowSculpture::Step3() {
    eng::GameObject* window = _goTreasureHuntWindow.Get();
    eng::Button* sculptures = window ? Hall().HuntStartButtons(*window).snowSculptureBtn : nullptr;
    if (!sculptures) return CompleteForMissing("the hunt start window has no sculpture button");
    // Done before the first button is lifted out of the window. Steps 4 and 5 lift from the same
    // window and do not repeat it.
    Hall().StopLayoutForTutorial(*window);
    eng::Ref<TutorialSnowSculpture> self(this);
    LiftAndExplain(sculptures->gameObject(), SculptureWord(3), 200, "TutorialSnowSculpture3", [self] {
        if (TutorialSnowSculpture* me = self.Get()) me->Step4();
    });
}

void TutorialSnowSculpture::Step4() {
    // Given before the button is looked up, so the player keeps the card even if the tutorial ends
    // on the next check.
    GainHuntCard();
    eng::GameObject* window = _goTreasureHuntWindow.Get();
    eng::Button* cardGo = window ? Hall().HuntStartButtons(*window).funcGoBtn : nullptr;
    if (!cardGo) return CompleteForMissing("the hunt start window has no card button");
    // The window was already open when the card was given, so the button is switched on here and
    // does not depend on the window refreshing itself.
    cardGo->gameObject().SetActive(true);
    eng::Ref<TutorialSnowSculpture> self(this);
    LiftAndExplain(cardGo->gameObject(), SculptureWord(4), 200, "TutorialSnowSculpture4", [self] {
        if (TutorialSnowSculpture* me = self.Get()) me->Step5();
    });
}

void TutorialSnowSculpture::Step5() {
    eng::GameObject* window = _goTreasureHuntWindow.Get();
    eng::Button* close = window ? Hall().HuntStartButtons(*window).closeBtn : nullptr;
    if (!close) return CompleteForMissing("the hunt start window has no close button");
    TutorialOverlay& overlay = Overlay();
    overlay.HighLightUi(&close->gameObject());
    overlay.ShowFinger(close->transform().position(), {});
    // Blocks everything but the close button, which was lifted above the mask.
    overlay.ShowMask(0.7f, true);
    eng::Ref<TutorialSnowSculpture> self(this);
    eng::Ref<eng::Button> lifted(close);
    // The window closing some other way leaves the tutorial where the close tap would.
    auto closed = [self] {
        if (!self.Get()) return;
        Overlay().HideFinger();
        Overlay().HideMask();
        self.Get()->Step6();
    };
    // The tap puts the lifted button back and then shares the rest with the other way of closing.
    // That other way needs no such step: the overlay returns lifted parts to a window as it is
    // removed.
    AddOnceTapHandlerInWindow(*close, *window, [lifted, closed] {
        LogTutorialEvent("TutorialSnowSculpture5");
        if (eng::Button* b = lifted.Get()) Overlay().ResumeHighLightUi(&b->gameObject());
        closed();
    }, closed);
}

// The sculpture is applied as an item is used, so none is left over in the inventory.
void TutorialSnowSculpture::GainAndApplySculpture() {
    ItemDataHandler& items = ItemDataHandler::Instance();
    items.GainItem(BigNumItemData(kSculpture, BigNumber(1)));
    const UseItemResult used = items.UseItem(BigNumItemData(kSculpture, BigNumber(1)));
    // A failed use is only logged. The tutorial goes on, and the gained sculpture is not taken
    // back here.
    if (!used.result) LogUtil::LogWarn("snowSculpture: the gift sculpture was not applied: " + used.msg);
}

void TutorialSnowSculpture::Step6() {
    // Comes before the base is checked, so the gift is given even when the base has gone and the
    // tutorial ends here.
    GainAndApplySculpture();
    eng::GameObject* base = _snowSculptureBaseDevice1.Get();
    if (!base) return CompleteForMissing("the sculpture base is gone");
    eng::Ref<TutorialSnowSculpture> self(this);
    Camera().FocusByPos(base->transform().position(), TutorialFocusLevel::DoNotChange, [self] {
        TutorialSnowSculpture* me = self.Get();
        eng::GameObject* b = me ? me->_snowSculptureBaseDevice1.Get() : nullptr;
        if (!b) {
            if (me) me->CompleteForMissing("the sculpture base is gone");
            return;
        }
        // Raised a second time, since Step2 put the base back in its normal layer.
        Hall().SetSortingLayerForTutorial(*b, SortingOrderNameEnum::uiEffect);
        // This word sits below the base, not above it: a base at y 50 gives -150.
        Overlay().CommonShowWordAndClick(SculptureWord(5), {0, me->BaseLocalPos().y - 200}, [self] {
            TutorialSnowSculpture* t = self.Get();
            if (!t) return;
            LogTutorialEvent("TutorialSnowSculpture6");
            // Lowered before Step7, whose word is shown over the dim mask with the base no longer
            // raised.
            if (eng::GameObject* shown = t->_snowSculptureBaseDevice1.Get()) Hall().ResumeSortingLayer(*shown);
            t->Step7();
        }, 0.7f, true);
    });
}

void TutorialSnowSculpture::Step7() {
    eng::Ref<TutorialSnowSculpture> self(this);
    Overlay().CommonShowWordAndClick(SculptureWord(6), {0, BaseLocalPos().y - 200}, [self] {
        if (!self.Get()) return;
        LogTutorialEvent("TutorialSnowSculpture7");
        self.Get()->Complete();
    }, 0.7f, true);
}

// The camera is freed and the end reported before the page is released, so a tutorial that starts at the release
// keeps its own camera lock.
void TutorialSnowSculpture::Complete() {
    Camera().ResumeCameraMove();
    TutorialSeams::Reports().ReportCompleteTutorial(kSdkId, TutorialKeyEnum::snowSculpture);
    TutorialCtrlBase::Complete();
    // Sent last, so listeners run when the camera is free, the end is reported and the base class
    // has finished.
    EventMgr::Instance().snowSculptureTutorialComplete.Invoke();
}

}  // namespace game
