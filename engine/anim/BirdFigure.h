#pragma once
#include "engine/anim/FigurePainter.h"

namespace eng {

// A small bird of the skeleton stand-in, facing +x on the origin: flying (animations "1" and "2", wings beating)
// or on the ground (any other animation, pecking).
class BirdFigure {
public:
    static void Draw(const FigurePainter& painter, float height, Color feathers, bool flying, float phase);
};

}  // namespace eng
