#pragma once
#include <functional>
#include <string>

#include "engine/core/Vector.h"

namespace eng {
class GameObject;
}

namespace game {

// The scripted guest of "Newer1" and its itinerary step 501, which moves and is served only when asked.
class ITutorialNewer1Guest {
public:
    using Action = std::function<void()>;
    virtual ~ITutorialNewer1Guest() = default;
    // A guest with the itinerary [501] at the last birth node; null when none can be made.
    virtual eng::GameObject* GenGuest() = 0;
    virtual void SetSortingOrderLayer(const std::string& sortingLayer) = 0;
    virtual void ResumeSortOrderLayer() = 0;
    virtual eng::Vector3 Position() const = 0;
    // Placed at position + offset, then walks straight back.
    virtual void PlaceAndWalkBack(eng::Vector3 offset) = 0;
    virtual void PlayAnimBubbleOverHead(Action complete) = 0;
    virtual void MoveToTicketZone(Action complete) = 0;
    virtual void InteractWithTicketForTutorial() = 0;
    virtual void SetEnterLeaseZoneImmediately(Action buyTicketCompleteHandler) = 0;
    virtual void MoveToLeaseZone(Action complete) = 0;
    virtual void MockInteractWithLeaseZone() = 0;
    virtual void SetEnterDressRooImmediatelyAfterLeasing(Action leaseCompleteHandler) = 0;
    virtual void MoveToDressEnterPoint(Action complete) = 0;
    virtual void MockDressInDressingRoom() = 0;
    virtual void SetEnterSkiLowZoneImmediatelyAfterDressing(Action dressComplete) = 0;
    virtual void MoveToSkiLowZoneInFrontOfBelt(Action complete) = 0;
    // The guest leaves at once and returns to its pool.
    virtual void RemoveGuestImmediately() = 0;
};

}  // namespace game
