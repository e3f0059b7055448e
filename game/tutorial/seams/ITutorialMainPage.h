#pragma once
#include "engine/core/Vector.h"

namespace eng {
class GameObject;
}

namespace game {

// What the overlay needs of the main page: its space (a park or interface world position as a local point of the
// interface root; the root's height in interface units) and the fitting of a word board to its text.
class ITutorialMainPage {
public:
    virtual ~ITutorialMainPage() = default;
    virtual eng::Vector2 WorldToLocalPos(eng::Vector3 worldPos) const = 0;
    virtual float ScreenHeight() const = 0;
    // Fits the board of the word box to its text when the box holds a fitter; nothing otherwise.
    virtual void FitWordBoard(eng::GameObject& wordContainer) = 0;
};

}  // namespace game
