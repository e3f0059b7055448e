#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/core/util/SceneInstance.h"

namespace game {

// The main page's quick-upgrade button in its lit and grey forms (the bottom bar chooses the form). It stays
// hidden, and with it both forms, until the tutorial that introduces it is passed.
class QuickUpgradeBtn : public SceneInstance<QuickUpgradeBtn> {
public:
    eng::Ref<eng::Button> btn;
    eng::Ref<eng::Button> greyBtn;

    template <class V>
    void Reflect(V& v) {
        v("btn", btn);
        v("greyBtn", greyBtn);
    }

    void Init();
    void Show() { gameObject().SetActive(true); }
    eng::Button* GetClickBtnForTutorial() { return btn.Get(); }
};

}  // namespace game
