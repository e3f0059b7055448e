#pragma once
#include "engine/core/SmallFunction.h"

namespace eng {

// What a routine waits for before its next step.
struct Wait {
    enum class Kind { Done, Seconds, NextFrame, EndOfFrame };
    Kind kind = Kind::Done;
    float seconds = 0;

    // Scaled seconds: time only passes in frames with a positive delta time, so at time scale 0 it never ends.
    static Wait Seconds(float s) { return {Kind::Seconds, s}; }
    // The routines pass of the next frame (after Update).
    static Wait NextFrame() { return {Kind::NextFrame, 0}; }
    // The end-of-frame pass of this frame (or of the next, when asked for during that pass).
    static Wait EndOfFrame() { return {Kind::EndOfFrame, 0}; }
    // The routine ends.
    static Wait Done() { return {Kind::Done, 0}; }
};

// A routine is one step function called again after each wait; `step` counts the calls from 0.
using RoutineStep = SmallFunction<Wait(int step)>;

}  // namespace eng
