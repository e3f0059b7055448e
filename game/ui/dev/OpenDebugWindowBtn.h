#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/core/util/SceneInstance.h"

namespace game {

// The button that opens the cheat window. It shows only where the scene sets isView and the developer tools are
// on; otherwise it hides itself.
class OpenDebugWindowBtn : public SceneInstance<OpenDebugWindowBtn> {
public:
    eng::Ref<eng::Button> btn;
    bool isView = false;

    template <class V>
    void Reflect(V& v) {
        v("btn", btn);
        v("isView", isView);
    }

    void Start() override;

private:
    void OnClick();
};

}  // namespace game
