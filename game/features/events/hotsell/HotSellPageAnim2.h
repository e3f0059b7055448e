#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace game {

// The progress view's glowing frame, pulsing for as long as the view is there.
class HotSellPageAnim2 : public eng::Component {
public:
    eng::Ref<eng::Image> edgeLight;
    eng::Ref<eng::Image> progressBar;

    template <class V>
    void Reflect(V& v) {
        v("edgeLight", edgeLight);
        v("progressBar", progressBar);
    }

    void Awake() override;
    void PlayInAnim();
};

}  // namespace game
