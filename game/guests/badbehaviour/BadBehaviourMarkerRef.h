#pragma once
#include <cstdint>

#include "engine/core/Ref.h"

namespace game {

class BadBehaviourObj;

// A hold on one use of a misbehaviour marker: empty once that use is over, when the marker completed and went back
// to its pool (where a later misbehaviour may take it again) or was destroyed.
class BadBehaviourMarkerRef {
public:
    BadBehaviourMarkerRef() = default;
    // Implicit, as a Ref is: a holder assigns the marker it was handed.
    BadBehaviourMarkerRef(BadBehaviourObj* marker);

    BadBehaviourObj* Get() const;
    explicit operator bool() const { return Get() != nullptr; }

private:
    eng::Ref<BadBehaviourObj> marker_;
    uint32_t use_ = 0;
};

}  // namespace game
