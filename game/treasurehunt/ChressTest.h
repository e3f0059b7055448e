#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace game {

// A developer's button in the hunt window: resets the sculpture collection (every sculpture locked at level 1,
// the chest back to level 1, the book recounted). Hidden and inert in a production build and without the
// developer tools.
class ChressTest : public eng::Component {
public:
    eng::Ref<eng::Button> btn;

    template <class V>
    void Reflect(V& v) {
        v("btn", btn);
    }

    static bool IsAvailable();
    void Start() override;

private:
    void OnClick();
};

}  // namespace game
