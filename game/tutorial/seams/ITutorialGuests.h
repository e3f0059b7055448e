#pragma once
#include <string>

#include "engine/core/Vector.h"

namespace eng {
class GameObject;
}

namespace game {

class Guest;

// What the tutorials use of the guest generator.
class ITutorialGuests {
public:
    virtual ~ITutorialGuests() = default;
    // Automatic spawning on or off.
    virtual void SetCanGenGuest(bool canGenGuest) = 0;

    // The scripted guest of "Newer2" at the head of the first belt queue (itinerary 502 and then a skier's visit);
    // null when none can be made.
    virtual eng::GameObject* GenOneGuestByBehaviourForTutorial2() = 0;
    virtual void UpdateFacing(eng::GameObject& guest, bool faceRight) = 0;
    virtual void SetSortingOrderLayer(eng::GameObject& guest, const std::string& sortingLayer) = 0;
    virtual void ResumeSortOrderLayer(eng::GameObject& guest) = 0;
    // On foot outdoors, straight to its own position plus `offset`.
    virtual void WalkStraightOnFootBy(eng::GameObject& guest, eng::Vector3 offset) = 0;
    // Ends the guest's 502 step when it is the current one, so its visit goes on.
    virtual void CompleteTutorial2Step(eng::GameObject& guest) = 0;
    // The object of a guest named by a guest event.
    virtual eng::GameObject* ObjectOf(Guest* guest) = 0;
};

}  // namespace game
