/*
 * Bridges the bad-behaviour tutorial to live guests, effects, main-page widgets and the mailbox,
 * with one object serving four interfaces. It keeps no state: singletons are read again on every
 * call, and objects handed in are searched for the component needed. Where a singleton or
 * component is absent, commands do nothing and queries give null, false or a fallback. Objects
 * that are made or fetched through a callback arrive there as game objects, or as null on failure,
 * so a waiting tutorial step still gets its answer. Most guest calls pass through FallOf, which
 * accepts a guest only during its tutorial fall.
 */
#include "game/startup/TutorialBadBehaviourAdapter.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "game/effects/EffectMgr.h"
#include "game/effects/ReducePraiseValueTextEffect.h"
#include "game/guests/Guest.h"
#include "game/guests/GuestGenMgr.h"
#include "game/guests/badbehaviour/BadBehaviourObj.h"
#include "game/guests/behaviours/GuestBehaviourMainCtrl.h"
#include "game/guests/bubbles/GuestBubbleForBadBehaviour.h"
#include "game/park/scene/GameSceneObjMgr.h"
#include "game/park/zones/mailbox/DeviceMailBox.h"
#include "game/park/zones/skilow/SkiLowZoneMgr.h"
#include "game/startup/tutorialguests/GuestTutorialBadBehaviourCtrl.h"
#include "game/tutorial/seams/TutorialBadBehaviourUnwired.h"
#include "game/tutorial/seams/TutorialSeams.h"
#include "game/ui/BadBehaviourExclamationMark.h"
#include "game/ui/DynamicBubbleVessel.h"
#include "game/ui/PraiseAndProfitStateMgr.h"
#include "game/ui/ProfitDialog.h"
#include "game/ui/windows/CongratulateGainPraiseWindow.h"

namespace game {
namespace {

// The bad-behaviour tutorial's neighbours over the real classes; objects are passed as game objects and looked up
// for their component, so a stale or foreign object is ignored.
class TutorialBadBehaviourAdapter : public ITutorialMisbehaviour,
                                    public ITutorialPraiseText,
                                    public ITutorialPraiseBar,
                                    public ITutorialMailBox {
public:
    using ObjDone = ITutorialMisbehaviour::ObjDone;

    // ---- the fallen guest ----
    eng::GameObject* GenOneGuestForBadBehaviourTutorial() override {
        // Both managers are needed: the slope manager supplies the fall position that the guest
        // generator is given.
        if (!GuestGenMgr::instance || !SkiLowZoneMgr::instance) return nullptr;
        Guest* guest = GuestGenMgr::instance->GenOneGuestForBadBehaviourTutorial(
            SkiLowZoneMgr::instance->GetGuestFallPosForTutorial());
        return guest ? &guest->gameObject() : nullptr;
    }
    // The answer follows the guest's current behaviour, so it can turn false later for the same
    // guest.
    bool IsOnFallStep(eng::GameObject& guest) override { return FallOf(guest) != nullptr; }
    // With no fall step the callback gets null before this returns, so callers must be ready for
    // an answer inside the call itself.
    void GetBadBehaviourObj(eng::GameObject& guest, ObjDone cb) override {
        GuestTutorialBadBehaviourCtrl* fall = FallOf(guest);
        if (!fall) {
            if (cb) cb(nullptr);
            return;
        }
        // The callback is copied into the lambda, so it does not depend on this call's locals. A
        // null marker is passed on as null rather than dereferenced.
        fall->GetBadBehaviourObj([cb](BadBehaviourObj* marker) {
            if (cb) cb(marker ? &marker->gameObject() : nullptr);
        });
    }
    void PauseForTutorial(eng::GameObject& marker) override {
        if (auto* m = marker.GetComponent<BadBehaviourObj>()) m->PauseForTutorial();
    }
    void ResumeForTutorial(eng::GameObject& marker) override {
        if (auto* m = marker.GetComponent<BadBehaviourObj>()) m->ResumeForTutorial();
    }
    void TrySetEffectSortingOrderForTutorial(eng::GameObject& marker) override {
        if (auto* m = marker.GetComponent<BadBehaviourObj>()) m->TrySetEffectSortingOrderForTutorial();
    }
    // Off the fall step the guest's own transform position stands in, so the caller always has a
    // point to use.
    eng::Vector3 GetObjPos(eng::GameObject& guest) override {
        if (GuestTutorialBadBehaviourCtrl* fall = FallOf(guest)) return fall->GetObjPos();
        return guest.transform().position();
    }
    void SetSortingLayerForTutorial(eng::GameObject& guest, const std::string& sortingLayerName) override {
        if (GuestTutorialBadBehaviourCtrl* fall = FallOf(guest)) fall->SetSortingLayerForTutorial(sortingLayerName);
    }
    // Goes through the Guest component instead of FallOf, so it also works once the guest has left
    // the fall step.
    void SetParentToOrigin(eng::GameObject& guest) override {
        if (Guest* g = guest.GetComponent<Guest>()) g->SetParentToOrigin();
    }
    // The event is a member of the fall controller, so the pointer is good only while that
    // controller lives. Null means the guest is not on the step and there is nothing to subscribe
    // to.
    PlainEvent* CompleteEventForTutorial(eng::GameObject& guest) override {
        GuestTutorialBadBehaviourCtrl* fall = FallOf(guest);
        return fall ? &fall->completeEventForTutorial : nullptr;
    }
    // A guest that lost its fall step (or never had it) is removed all the same.
    void CompleteTutorial(eng::GameObject& guest) override {
        // Only one branch runs: on the fall step its controller does the finishing, and the direct
        // removal is kept for guests in other behaviours. An object with no Guest component is
        // left alone.
        if (GuestTutorialBadBehaviourCtrl* fall = FallOf(guest)) fall->CompleteTutorial();
        else if (Guest* g = guest.GetComponent<Guest>()) g->RemoveGuestImmediately();
    }
    void ShowBubbleForBadBehaviour(eng::GameObject& guest, const std::string& img, ObjDone complete) override {
        GameSceneObjMgr* factory = GameSceneObjMgr::instance;
        if (!factory) {
            if (complete) complete(nullptr);
            return;
        }
        // The guest may be destroyed before the bubble is delivered, so the lambda holds a Ref and
        // asks it again instead of keeping the plain reference.
        eng::Ref<eng::GameObject> owner(&guest);
        factory->GenOneGuestBubbleForBadBehaviour([owner, img, complete](eng::GameObject* obj) {
            auto* bubble = obj ? obj->GetComponent<GuestBubbleForBadBehaviour>() : nullptr;
            eng::GameObject* g = owner.Get();
            if (!bubble || !g) {
                // A bubble object that came without its component, or whose guest is gone, would
                // stay in the scene with no owner, so it is destroyed before null is reported.
                if (obj) eng::Object::Destroy(obj);
                if (complete) complete(nullptr);
                return;
            }
            // Init runs before the callback, so the receiver gets a bubble that already has its
            // picture and the guest's transform.
            bubble->Init(img, &g->transform(), nullptr, 0);
            if (complete) complete(obj);
        });
    }
    void SetBubbleSortingLayer(eng::GameObject& bubble, const std::string& sortingLayerName) override {
        if (auto* b = bubble.GetComponent<GuestBubbleForBadBehaviour>()) b->SetSortingLayer(sortingLayerName);
    }
    void RemoveBubble(eng::GameObject& bubble) override {
        if (auto* b = bubble.GetComponent<GuestBubbleForBadBehaviour>()) b->Remove();
    }
    void CreateFakeBadExclamationMarks(ObjDone complete) override {
        // The factory gets the callback itself and answers it; only without a factory is null
        // reported from here.
        if (GameSceneObjMgr* factory = GameSceneObjMgr::instance) factory->CreateFakeBadExclamationMarksFor(complete);
        else if (complete)
            complete(nullptr);
    }

    // ---- the praise text ----
    void PlayReducePraiseValueTextEffect(eng::Vector3 pos, ObjDone complete) override {
        if (!EffectMgr::instance) {
            if (complete) complete(nullptr);
            return;
        }
        // The effect manager reports a component while the tutorial works with game objects, so
        // the lambda converts one to the other and keeps null as null.
        EffectMgr::instance->PlayReducePraiseValueTextEffect(
            pos, eng::Delegate<ReducePraiseValueTextEffect*>::Static(
                     "badBehaviourTutorialText", [complete](ReducePraiseValueTextEffect* effect) {
                         if (complete) complete(effect ? &effect->gameObject() : nullptr);
                     }));
    }
    // The effect is the object delivered by PlayReducePraiseValueTextEffect; an object without
    // that component is ignored.
    void PlayOnceTextEffectForTutorial(eng::GameObject& effect, float value, const std::string& layer) override {
        if (auto* e = effect.GetComponent<ReducePraiseValueTextEffect>())
            e->PlayOnceTextEffectForTutorial(value, layer);
    }
    void Complete(eng::GameObject& effect) override {
        if (auto* e = effect.GetComponent<ReducePraiseValueTextEffect>()) e->Complete();
    }

    // ---- the main page ----
    eng::GameObject* OccupyExclamationMarkPos() override {
        DynamicBubbleVessel* column = DynamicBubbleVessel::instance;
        if (!column) return nullptr;
        // The place is taken before the mark is looked up, and it stays taken even if null is
        // returned below. ClearExclamationMarkPos is the call that gives it back.
        column->OccupyPos(DynamicBubbleType::ExclamationMarks);
        BubbleButtonBase* mark = column->GetBubbleObjByType(DynamicBubbleType::ExclamationMarks);
        // What is returned is the mark's effect point, not the button, so null can mean no column,
        // no mark or no point.
        eng::RectTransform* point = mark ? mark->effectPoint.Get() : nullptr;
        return point ? &point->gameObject() : nullptr;
    }
    void ClearExclamationMarkPos() override {
        if (DynamicBubbleVessel* column = DynamicBubbleVessel::instance)
            column->ClearOccupyPos(DynamicBubbleType::ExclamationMarks);
    }
    void ClickExclamationMarkForTutorial() override {
        if (BadBehaviourExclamationMark::instance) BadBehaviourExclamationMark::instance->OnClickForTutorial();
    }
    eng::GameObject* PraiseBar() override {
        return PraiseAndProfitStateMgr::instance ? &PraiseAndProfitStateMgr::instance->gameObject() : nullptr;
    }
    eng::Button* PraiseBarButton() override {
        return PraiseAndProfitStateMgr::instance ? PraiseAndProfitStateMgr::instance->GetButton() : nullptr;
    }
    eng::GameObject* ProfitDialog() override {
        // The game:: prefix is required: inside this class the plain name ProfitDialog finds the
        // method, not the window class.
        return game::ProfitDialog::instance ? &game::ProfitDialog::instance->gameObject() : nullptr;
    }
    eng::GameObject* TotalProfitValueText(eng::GameObject& dialog) override {
        auto* popup = dialog.GetComponent<game::ProfitDialog>();
        // Null covers both a foreign dialog and a text reference that is not set.
        eng::Text* total = popup ? popup->totalProfitValueText.Get() : nullptr;
        return total ? &total->gameObject() : nullptr;
    }
    eng::Button* ProfitDialogCloseMask(eng::GameObject& dialog) override {
        auto* popup = dialog.GetComponent<game::ProfitDialog>();
        return popup ? popup->closeMaskButton.Get() : nullptr;
    }
    void CloseProfitDialog(eng::GameObject& dialog) override {
        // Closes through the mask button's own handler, so the dialog takes the same path as when
        // that handler runs for a press.
        if (auto* popup = dialog.GetComponent<game::ProfitDialog>()) popup->OnCloseMaskButton();
    }

    // ---- the mailbox ----
    void RefreshByTutorial() override {
        if (DeviceMailBox::instance) DeviceMailBox::instance->RefreshByTutorial();
    }
    eng::GameObject* MailBox() override {
        return DeviceMailBox::instance ? &DeviceMailBox::instance->gameObject() : nullptr;
    }
    eng::GameObject* ProgressBarImg() override {
        // The bar is a sprite renderer in the park rather than a UI element; its game object is
        // handed out.
        eng::SpriteRenderer* bar = DeviceMailBox::instance ? DeviceMailBox::instance->progressBarImg.Get() : nullptr;
        return bar ? &bar->gameObject() : nullptr;
    }
    void ClickMailBox() override {
        if (DeviceMailBox::instance) DeviceMailBox::instance->OnClick();
    }
    void SetSortingLayerToOriginForTutorial() override {
        if (DeviceMailBox::instance) DeviceMailBox::instance->SetSortingLayerToOriginForTutorial();
    }
    bool IsCongratulateGainPraiseWindow(eng::GameObject& window) override {
        // The component pointer converts to bool, so any window without this component gives
        // false.
        return window.GetComponent<CongratulateGainPraiseWindow>();
    }

private:
    // The guest's fall step when it is on it now.
    static GuestTutorialBadBehaviourCtrl* FallOf(eng::GameObject& guest) {
        Guest* g = guest.GetComponent<Guest>();
        GuestBehaviourMainCtrl* runner = g ? g->guestBehaviourMainCtrl.get() : nullptr;
        // This check is what makes the cast below valid: static_cast tests nothing at run time,
        // and the controller has the expected type only while this behaviour is current.
        if (!runner || runner->curBehaviour != GuestBehaviorEnum::TutorialBadBehaviour) return nullptr;
        return static_cast<GuestTutorialBadBehaviourCtrl*>(runner->GetCurCtrl());
    }
};

}  // namespace

void WireTutorialBadBehaviourAdapter() {
    // One object is shared by the four installs, so whichever interface the tutorial asks for
    // leads to the same adapter.
    auto adapter = std::make_shared<TutorialBadBehaviourAdapter>();
    TutorialSeams::Install<ITutorialMisbehaviour>(adapter);
    TutorialSeams::Install<ITutorialPraiseText>(adapter);
    TutorialSeams::Install<ITutorialPraiseBar>(adapter);
    TutorialSeams::Install<ITutorialMailBox>(adapter);
}

}  // namespace game
