#pragma once
#include "engine/core/Component.h"

namespace eng {

// Clips the element's children to its rectangle, for drawing and for ray casts, without needing a graphic.
class RectMask2D : public Component {};

}  // namespace eng
