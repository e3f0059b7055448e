#pragma once

namespace eng {

// Real elapsed time, unaffected by the game's time scale or by a headless run simulating faster than real time.
class WallClock {
public:
    // Seconds since the first call in this process; monotonic.
    static double Seconds();
};

}  // namespace eng
