#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/core/events/EventTypes.h"

namespace game {

// An on/off switch: shows the knob of its state and, when off, what stands for "off". A tap only raises onClick;
// whoever listens decides the new state and calls Switch.
class CommonSwitchBtn : public eng::Component {
public:
    eng::Ref<eng::GameObject> pointOn;
    eng::Ref<eng::GameObject> pointOff;
    eng::Ref<eng::Button> btn;
    eng::Ref<eng::GameObject> turnOffContent;
    PlainEvent onClick;

    template <class V>
    void Reflect(V& v) {
        v("pointOn", pointOn);
        v("pointOff", pointOff);
        v("btn", btn);
        v("turnOffContent", turnOffContent);
    }

    void Start() override;
    void Switch(bool isOn);

private:
    void OnBtnClick() { onClick.Invoke(); }
};

}  // namespace game
