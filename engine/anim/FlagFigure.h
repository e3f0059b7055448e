#pragma once
#include "engine/anim/FigurePainter.h"

namespace eng {

// A flag of the skeleton stand-in: a pole standing on the origin and a cloth of the skin's colour waving in the
// wind with the animation's time.
class FlagFigure {
public:
    static void Draw(const FigurePainter& painter, float width, float height, Color cloth, float phase);
};

}  // namespace eng
