/*
 * Lets the airplane tutorial drive the real guest, bubbles and airplane through ITutorialAirPlane.
 * GenGuestInFrontOfDressingRoom spawns the guest and returns a handle to its current behaviour
 * step; the guest methods resolve that handle through StepOf, so once the visit is over they do
 * nothing or answer with an empty result. Bubbles and the airplane travel as plain game objects
 * whose components are looked up again when needed. The adapter has no fields: its state lives in
 * the step, the managers and the components.
 */
#include "game/startup/TutorialAirPlaneAdapter.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "game/core/util/LogUtil.h"
#include "game/features/events/Airplane.h"
#include "game/features/events/AirplaneBubbleDataHandler.h"
#include "game/features/events/AirplaneBubbleMgr.h"
#include "game/features/events/AirplaneGiveMoneyEventMgr.h"
#include "game/guests/Guest.h"
#include "game/guests/GuestGenMgr.h"
#include "game/guests/behaviours/GuestBehaviourMainCtrl.h"
#include "game/guests/bubbles/GuestBubbleView.h"
#include "game/guests/paths/PathFindingNode.h"
#include "game/park/zones/dressing/DressingEnterZoneMgr.h"
#include "game/startup/tutorialguests/GuestTutorialAirPlaneBehaviourCtrl.h"
#include "game/tutorial/seams/TutorialAirPlaneUnwired.h"
#include "game/tutorial/seams/TutorialSeams.h"
#include "game/ui/AirplaneGatherButton.h"
#include "game/ui/DynamicBubbleVessel.h"

namespace game {
namespace {

// The guest's 505 step while its visit lasts.
std::shared_ptr<GuestTutorialAirPlaneBehaviourCtrl> StepOf(const TutorialAirPlaneGuest& guest) {
    // The handle carries no type, so this cast checks nothing. It relies on the handle having been
    // made by GenGuestInFrontOfDressingRoom, which returns one only when the guest's current
    // behaviour is TutorialAirPlane.
    auto step = std::static_pointer_cast<GuestTutorialAirPlaneBehaviourCtrl>(guest.lock());
    return step && step->Alive() ? step : nullptr;
}

// Null both when the step has gone and when it is no longer alive, so callers need a single test.
Guest* GuestOf(const TutorialAirPlaneGuest& guest) {
    auto step = StepOf(guest);
    return step ? step->guest() : nullptr;
}

Airplane* AirplaneOf(eng::GameObject& airplane) { return airplane.GetComponent<Airplane>(); }

// Methods that act skip a missing target quietly, while those that answer return null, an empty
// value or a fallback; the tutorial has to allow for both.
class TutorialAirPlaneAdapter : public ITutorialAirPlane {
public:
    TutorialAirPlaneGuest GenGuestInFrontOfDressingRoom() override {
        DressingEnterZoneMgr* room = DressingEnterZoneMgr::instance;
        PathFindingNode* door = room ? room->GetNodeInFrontOfDoor() : nullptr;
        // Both are needed before spawning: the door gives the position, the generator makes the
        // guest. An empty handle tells the caller that it failed.
        if (!door || !GuestGenMgr::instance) {
            LogUtil::LogErr("tutorial: no changing-room door or guest generator for the airplane guest");
            return {};
        }
        Guest* guest = GuestGenMgr::instance->GenOneGuestForAirPlaneTutorial(door->transform().position());
        GuestBehaviourMainCtrl* runner = guest ? guest->guestBehaviourMainCtrl.get() : nullptr;
        // Confirms that the new guest has really entered the tutorial behaviour; a handle to
        // another kind of step would be miscast in StepOf.
        if (!runner || runner->curBehaviour != GuestBehaviorEnum::TutorialAirPlane) {
            LogUtil::LogErr("tutorial: the airplane tutorial's guest has no 505 step");
            return {};
        }
        // The step is shared, not the guest. Later calls must lock the handle and cope with a step
        // that has ended meanwhile.
        return std::shared_ptr<void>(runner->GetCurCtrl()->shared_from_this());
    }
    std::optional<eng::Vector3> GuestPosition(const TutorialAirPlaneGuest& guest) override {
        Guest* g = GuestOf(guest);
        if (!g) return std::nullopt;
        return g->GetPosition();
    }
    void ShowBubble(const TutorialAirPlaneGuest& guest, BubbleShown shown) override {
        auto step = StepOf(guest);
        if (!step) {
            // The callback is still answered, with null and within this call, so a tutorial
            // waiting for the bubble learns that none is coming.
            if (shown) shown(nullptr);
            return;
        }
        step->ShowBubble([shown](IBubbleView* view) {
            // The tutorial works with game objects, so the view is traced to its component and
            // then to the owning object; a null view or component is reported as null.
            eng::Component* owner = view ? view->BubbleViewComponent() : nullptr;
            if (shown) shown(owner ? &owner->gameObject() : nullptr);
        });
    }
    void SetGuestSortingLayer(const TutorialAirPlaneGuest& guest, const std::string& layer) override {
        if (Guest* g = GuestOf(guest)) g->SetSortingOrderLayer(layer);
    }
    void ResumeGuestSortingLayer(const TutorialAirPlaneGuest& guest) override {
        if (Guest* g = GuestOf(guest)) g->ResumeSortOrderLayer();
    }
    void CompleteGuest(const TutorialAirPlaneGuest& guest) override {
        auto step = StepOf(guest);
        // The extra isActive test keeps Complete from being called on a step that is alive but not
        // active.
        if (step && step->isActive) step->Complete();
    }

    void SetBubbleSortingLayer(eng::GameObject& bubble, const std::string& layer) override {
        if (auto* view = bubble.GetComponent<GuestBubbleView>()) view->SetSortingLayer(layer);
    }
    eng::Vector3 BubbleWorldPos(eng::GameObject& bubble) override {
        auto* view = bubble.GetComponent<GuestBubbleView>();
        // An object without a GuestBubbleView answers with its own transform position, so a
        // position is returned either way.
        return view ? view->GetBubbleWorldPos() : bubble.transform().position();
    }
    void ClickBubble(eng::GameObject& bubble) override {
        if (auto* view = bubble.GetComponent<GuestBubbleView>()) view->OnClick();
    }

    void SetAirPlaneBubbleFullForTutorial() override {
        AirplaneBubbleMgr::Instance().SetAirPlaneBubbleFullForTutorial();
    }
    void SetGatherNeedNumForTutorial() override {
        if (AirplaneGatherButton::instance) AirplaneGatherButton::instance->SetNeedNumForTutorial();
    }
    void ResumeGatherNeedNumForTutorial() override {
        if (AirplaneGatherButton::instance) AirplaneGatherButton::instance->ResumeNeedNumForTutorial();
    }
    TutorialGatherBubble GatherBubble() override {
        DynamicBubbleVessel* column = DynamicBubbleVessel::instance;
        // No column and no airplane bubble in it both end as null here, and the result is then an
        // empty TutorialGatherBubble.
        BubbleButtonBase* bubble = column ? column->GetBubbleObjByType(DynamicBubbleType::AirplaneBubble) : nullptr;
        if (!bubble) return {};
        auto* gather = bubble->gameObject().GetComponent<GatherButton>();
        // Filled by position: the bubble's object, its body's object, the gather button. The last
        // two may be null on their own, so each needs its own test.
        return {&bubble->gameObject(), bubble->body ? &bubble->body->gameObject() : nullptr,
                gather ? gather->btn.Get() : nullptr};
    }

    int AirplaneEventsStarted() override {
        return AirplaneBubbleDataHandler::Instance().GetAirplaneTotalSuccStartTimes();
    }
    PlainEvent* AirplaneNotMadeEvent() override {
        AirplaneGiveMoneyEventMgr* mgr = AirplaneGiveMoneyEventMgr::instance;
        // Points at the manager's own event, so it must not be used after that manager has gone.
        return mgr ? &mgr->airplaneNotMade : nullptr;
    }

    eng::GameObject* AirplaneObject(Airplane* airplane) override {
        return airplane ? &airplane->gameObject() : nullptr;
    }
    void SetAirplaneIsTutorial(eng::GameObject& airplane) override {
        if (Airplane* a = AirplaneOf(airplane)) a->SetIsTutorial(true);
    }
    void SetAirplaneSortingLayer(eng::GameObject& airplane, const std::string& layer) override {
        if (Airplane* a = AirplaneOf(airplane)) a->SetSortingLayer(layer);
    }
    void ResumeAirplaneSortingLayer(eng::GameObject& airplane) override {
        if (Airplane* a = AirplaneOf(airplane)) a->ResumeSortingLayer();
    }
    PlainEvent* JumpCompleteEvent(eng::GameObject& airplane) override {
        Airplane* a = AirplaneOf(airplane);
        // The event belongs to the Airplane component, and the pointer is good only as long as
        // that component exists.
        return a ? &a->jumpCompleteEvent : nullptr;
    }
    void ContinueForTutorial(eng::GameObject& airplane) override {
        if (Airplane* a = AirplaneOf(airplane)) a->ContinueForTutorial();
    }
};

}  // namespace

void WireTutorialAirPlaneAdapter() {
    // Installed under the interface type, which is how the tutorial side asks for it without
    // knowing this class.
    TutorialSeams::Install<ITutorialAirPlane>(std::make_shared<TutorialAirPlaneAdapter>());
}

}  // namespace game
