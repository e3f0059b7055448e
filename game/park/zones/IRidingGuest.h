#pragma once
#include "engine/core/Vector.h"

namespace eng {
class Transform;
}

namespace game {

// The guest's side of riding park machinery (a belt place, a cable-car seat, a tube): it is re-parented under the
// moving object so that it rides along, back under the guests' common container at the end, and hidden while a
// closed cabin carries it. The park guest implements it.
class IRidingGuest {
public:
    virtual ~IRidingGuest() = default;
    virtual void SetParent(eng::Transform* parent) = 0;
    virtual void SetParentToOrigin() = 0;
    // Its position relative to the object it rides.
    virtual void SetLocalPosition(eng::Vector3 local) = 0;
    virtual void HideGuest() = 0;
    virtual void ShowGuest() = 0;
};

}  // namespace game
