#pragma once
#include "game/core/events/EventTypes.h"

namespace game {

// A park object that raises an event after each settled guest use.
class IGetInteractCompleteEvent {
public:
    virtual ~IGetInteractCompleteEvent() = default;
    virtual PlainEvent& GetInteractCompleteEvent() = 0;
};

}  // namespace game
