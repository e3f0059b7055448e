#pragma once
#include "game/core/windows/WindowBase.h"

namespace game {

// A window without animation: it counts as open 0.1 s of scaled time after its creation and goes at once when
// closed.
class PageBase : public WindowBase {
public:
    void TransIn() override;
    void TransOut(Action complete) override;
};

}  // namespace game
