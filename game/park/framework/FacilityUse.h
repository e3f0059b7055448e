#pragma once
#include <cstddef>
#include <memory>

#include "game/state/records/GuestHandleWithPosResult.h"

namespace game {

class Guest;

// An answer that remembers whom it serves and where, so its completion needs to capture no more than its
// facility and itself (and fits inside the std::function).
class FacilityUse : public GuestHandleWithPosResult {
public:
    Guest* guest = nullptr;
    size_t slot = 0;             // the facility's place number
    std::weak_ptr<void> place;   // the place itself, where it can go away before the use ends
};

}  // namespace game
