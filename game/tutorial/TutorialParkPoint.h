#pragma once
#include "engine/core/Vector.h"

namespace game {

class TutorialOverlay;

// Where a park position shows on the overlay, as an interface world position (the finger's space).
eng::Vector3 OverlayPosOfParkPos(TutorialOverlay& overlay, eng::Vector3 parkPos);

}  // namespace game
