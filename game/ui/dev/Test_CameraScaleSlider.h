#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace game {

// Two buttons that zoom the park camera out and in by one unit of its size. Hidden without the developer tools.
class Test_CameraScaleSlider : public eng::Component {
public:
    eng::Ref<eng::Button> addButton;
    eng::Ref<eng::Button> minButton;

    template <class V>
    void Reflect(V& v) {
        v("addButton", addButton);
        v("minButton", minButton);
    }

    void Start() override;

private:
    void ZoomOut();
    void ZoomIn();
};

}  // namespace game
