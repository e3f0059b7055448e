#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Vector.h"
#include "game/core/events/EventTypes.h"

namespace eng {
class Button;
class GameObject;
}  // namespace eng

namespace game {

// The airplane tutorial's scripted guest (its 505 step), held weakly: it may have left when the tutorial asks.
using TutorialAirPlaneGuest = std::weak_ptr<void>;

// The side column's airplane gather bubble: its object, the body the finger points at and the button it waits on.
struct TutorialGatherBubble {
    eng::GameObject* object = nullptr;
    eng::GameObject* body = nullptr;
    eng::Button* button = nullptr;
};

// What the airplane tutorial uses of the airplane event: its guest in front of the changing room with the
// guest's airplane bubble, the day's bubble count, the side column's gather bubble and the money airplane.
class ITutorialAirPlane {
public:
    using BubbleShown = std::function<void(eng::GameObject* bubble)>;

    virtual ~ITutorialAirPlane() = default;
    // A scripted guest standing on the changing room's node in front of its door; empty when none could be made.
    virtual TutorialAirPlaneGuest GenGuestInFrontOfDressingRoom() = 0;
    // Where the guest stands; none once it has left.
    virtual std::optional<eng::Vector3> GuestPosition(const TutorialAirPlaneGuest& guest) = 0;
    // The guest's airplane bubble made through the bubble dispatcher; `shown` gets its object.
    virtual void ShowBubble(const TutorialAirPlaneGuest& guest, BubbleShown shown) = 0;
    virtual void SetGuestSortingLayer(const TutorialAirPlaneGuest& guest, const std::string& layer) = 0;
    virtual void ResumeGuestSortingLayer(const TutorialAirPlaneGuest& guest) = 0;
    // The bubble kind cleared; the guest goes on to leave the park.
    virtual void CompleteGuest(const TutorialAirPlaneGuest& guest) = 0;

    virtual void SetBubbleSortingLayer(eng::GameObject& bubble, const std::string& layer) = 0;
    virtual eng::Vector3 BubbleWorldPos(eng::GameObject& bubble) = 0;
    // The bubble's own tap: collected by the dispatcher and removed.
    virtual void ClickBubble(eng::GameObject& bubble) = 0;

    // Today's airplane bubbles count as collected in full.
    virtual void SetAirPlaneBubbleFullForTutorial() = 0;
    // The gather bubble asks for one bubble, then for the day's target again.
    virtual void SetGatherNeedNumForTutorial() = 0;
    virtual void ResumeGatherNeedNumForTutorial() = 0;
    // Empty parts where the column or the bubble has none.
    virtual TutorialGatherBubble GatherBubble() = 0;
    // How many airplane events have started so far: a gather tap that leaves it unchanged was refused.
    virtual int AirplaneEventsStarted() = 0;

    // Raised when a started airplane event's flyer could not be made (no `airPlaneShow` comes); null without the
    // airplane event.
    virtual PlainEvent* AirplaneNotMadeEvent() = 0;
    // The money airplane announced by `EventMgr::airPlaneShow`: its object (null without one).
    virtual eng::GameObject* AirplaneObject(Airplane* airplane) = 0;
    // After its jump the airplane waits, tappable, with the HUD's airplane timer held.
    virtual void SetAirplaneIsTutorial(eng::GameObject& airplane) = 0;
    virtual void SetAirplaneSortingLayer(eng::GameObject& airplane, const std::string& layer) = 0;
    virtual void ResumeAirplaneSortingLayer(eng::GameObject& airplane) = 0;
    // Raised when the airplane's jump in ends; null for an object that is no airplane.
    virtual PlainEvent* JumpCompleteEvent(eng::GameObject& airplane) = 0;
    // The flight starts; taps pay coins and the HUD timer runs again.
    virtual void ContinueForTutorial(eng::GameObject& airplane) = 0;
};

}  // namespace game
