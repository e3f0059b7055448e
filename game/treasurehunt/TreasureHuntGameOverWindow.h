#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace game {

class TreasureHuntWindow;

// The panel inside the game window shown at a bomb after the run's revive was offered; its button ends the run
// without rewards and goes back to the start window.
class TreasureHuntGameOverWindow : public eng::Component {
public:
    eng::Ref<eng::Button> closeBtn;

    template <class V>
    void Reflect(V& v) {
        v("closeBtn", closeBtn);
    }

    void Init(TreasureHuntWindow* facade);

private:
    void OnClose();

    eng::Ref<TreasureHuntWindow> facade_;
    bool acted_ = false;
};

}  // namespace game
