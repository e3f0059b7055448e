#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class TreasureHuntWindow;

// The panel inside the game window shown at a bomb after the run's revive was offered; its button ends the run
// without rewards and goes back to the start window.
class TreasureHuntGameOverWindow : public eng::Component {
public:
    eng::Ref<eng::Button> closeBtn;
    eng::Ref<eng::Image> titleImg;
    std::vector<eng::Ref<eng::Image>> imgs;
    eng::Ref<eng::Image> leafImg;
    eng::Ref<eng::Text> messageTxt;
    eng::Ref<eng::Image> bgMask;

    template <class V>
    void Reflect(V& v) {
        v("closeBtn", closeBtn);
        v("titleImg", titleImg);
        v("imgs", imgs);
        v("leafImg", leafImg);
        v("messageTxt", messageTxt);
        v("bgMask", bgMask);
    }

    void Init(TreasureHuntWindow* facade);

private:
    void OnClose();
    // The panel's show: the dimming, then the title, the pictures and message, the leaf, and the button.
    void PlayShow();
    void FadeInAt(float at, eng::Graphic* graphic);

    eng::Ref<TreasureHuntWindow> facade_;
    bool acted_ = false;
};

}  // namespace game
