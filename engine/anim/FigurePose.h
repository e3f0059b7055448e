#pragma once
#include <string_view>

namespace eng {

// What a person figure carries or stands on.
enum class FigureGear { None, Skis, Board, BoardCarried, Tube, Flag };

// The joint angles of a person figure at one moment. Angles are in radians from hanging straight down, positive
// towards the figure's front (+x); lengths are fractions of the figure's height.
struct FigurePose {
    float hipHeight = 0.42f;
    float hipShift = 0;
    // Forward tilt of the body from upright.
    float lean = 0;
    float frontThigh = 0, frontShin = 0, backThigh = 0, backShin = 0;
    float frontUpperArm = 0.15f, frontForearm = 0.3f, backUpperArm = -0.1f, backForearm = 0.1f;
    float headTilt = 0;
    bool sitting = false;
    FigureGear gear = FigureGear::None;

    // The pose an animation shows `phase` (0..1) of the way through its loop; read from the animation's name:
    // walk, stand/visit, ski, skiing_stop, board, sit, eat, horse, wheel (tube), put, dress, shout, hammer, play,
    // "_flag" for a flag in hand. An unknown name stands.
    static FigurePose For(std::string_view animation, float phase);
};

}  // namespace eng
