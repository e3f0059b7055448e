#pragma once
#include "engine/core/Vector.h"

namespace eng {
class GameObject;
}

namespace game {

// What the first-start tutorials use of the park's zones.
class ITutorialZones {
public:
    virtual ~ITutorialZones() = default;
    // The first point of the beginner slope's first belt queue.
    virtual eng::Vector3 GetQueueFirstPointForTutorial() = 0;
    // Enters the guest into the first belt's queue where it stands, its beginner-slope walk skipped.
    virtual void AcceptGuestInFirstLineUpPointForTutorial(eng::GameObject& guest) = 0;
    // The first ticket gate machine above the mask ("UIEffect") and back ("Game").
    virtual void SetGateMachineSortingLayerForTutorial() = 0;
    virtual void ResumeGateMachineSortingLayerForTutorial() = 0;
    // The rental's waiters and counter above the mask and back.
    virtual void SetLeaseSortingOrderLayerForTutorial() = 0;
    virtual void ResumeLeaseSortingOrderLayerForTutorial() = 0;
};

}  // namespace game
