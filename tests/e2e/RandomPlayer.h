#pragma once
#include <random>
#include <string>
#include <vector>

#include "engine/core/Vector.h"

namespace e2e {

// A player who touches the screen at random, one gesture after another with random pauses between them: taps
// anywhere, taps on a control that is showing (so windows open and close through their own buttons), drags and
// two-finger pinches. Step() runs before every frame and feeds the engine's touch input.
class RandomPlayer {
public:
    explicit RandomPlayer(uint32_t seed, int meanFramesBetweenGestures);

    void Step();
    // Buttons under an object with one of these names are never tapped (what would end the scenario).
    std::vector<std::string> avoid;

    int touches = 0;
    int buttonTaps = 0;
    int drags = 0;
    int pinches = 0;

private:
    enum class Gesture { None, Tap, Drag, Pinch };

    void Begin();
    void Continue();
    eng::Vector2 AnyPoint();
    bool PickButton(eng::Vector2& at);

    std::mt19937 random_;
    int meanGap_;
    int wait_ = 0;
    Gesture gesture_ = Gesture::None;
    int framesLeft_ = 0;
    int total_ = 1;
    eng::Vector2 from_{}, to_{};
    eng::Vector2 second_{};
};

}  // namespace e2e
