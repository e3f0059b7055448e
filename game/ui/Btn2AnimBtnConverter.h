#pragma once
#include "engine/core/Component.h"

namespace game {

// A template-preparation helper: turns the plain button on its object into an AnimBtn with the same
// interactable flag, target graphic and click listeners, then removes itself. The game itself never calls it.
class Btn2AnimBtnConverter : public eng::Component {
public:
    void ToLocalizationTextUtil();
};

}  // namespace game
