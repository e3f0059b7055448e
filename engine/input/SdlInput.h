#pragma once

namespace eng {

// Turns the SDL event queue into Input events (mouse as touch 0, wheel and Ctrl+drag as pinch, touch screens).
class SdlInput {
public:
    // Drains the SDL events; true when the window asked to close.
    static bool PumpEvents();
};

}  // namespace eng
