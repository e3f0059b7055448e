#pragma once

namespace game {

// Carries what the data handlers raise on their own channels over to the event bus, where the property items,
// the scene and the windows listen. Installed once per run; a registry reset drops it with the channels.
class StateEventRelay {
public:
    StateEventRelay();
    static void Install();
};

}  // namespace game
