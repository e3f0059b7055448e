#pragma once

namespace game {

// Seconds left of one mascot click cooldown.
class MascotClickCDTimeRecorder {
public:
    int totalSec = 0;

    template <class V>
    void Reflect(V& v) {
        v("totalSec", totalSec);
    }
};

}  // namespace game
