#pragma once
#include "game/park/camera/IQuickUpdateCanvas.h"

namespace game {

// What answers a building's quick upgrade while start-up has not wired the ring: each call logs an error line
// naming it and leaves the copy as it is.
class QuickUpdateCanvasUnwired : public IQuickUpdateCanvas {
public:
    void Init(eng::GameObject& canvas, int parkObjIdEnum) override;
    void CreateButtons(eng::GameObject& canvas) override;
};

}  // namespace game
