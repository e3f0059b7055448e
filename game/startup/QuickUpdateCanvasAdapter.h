#pragma once
#include "game/park/camera/IQuickUpdateCanvas.h"

namespace game {

class QuickUpdateCanvas;

// The quick-upgrade ring of the upgrade windows on the canvas copy the park's quick upgrade made.
class QuickUpdateCanvasAdapter : public IQuickUpdateCanvas {
public:
    void Init(eng::GameObject& canvas, int id) override;
    void CreateButtons(eng::GameObject& canvas) override;

private:
    static QuickUpdateCanvas* Ring(eng::GameObject& canvas);
};

}  // namespace game
