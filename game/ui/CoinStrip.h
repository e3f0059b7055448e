#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

// A plain text of the owned coins that any screen may carry; it follows every coin change without animation.
class CoinStrip : public eng::Component {
public:
    eng::Ref<eng::Text> text;

    template <class V>
    void Reflect(V& v) {
        v("text", text);
    }

    void Awake() override;
    void Start() override { UpdateText(); }
    void OnDestroy() override;
    void UpdateText();
};

}  // namespace game
