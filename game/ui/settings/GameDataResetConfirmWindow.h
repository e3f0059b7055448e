#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/core/windows/WindowBase.h"

namespace game {

// Confirms the data reset: 2 s after the confirmation every saved file is deleted and the game quits, so the next
// start begins a new game.
class GameDataResetConfirmWindow : public WindowBase {
public:
    static constexpr float kResetDelay = 2.0f;

    eng::Ref<eng::Button> closeBtn;
    eng::Ref<eng::Button> confirmBtn;

    template <class V>
    void Reflect(V& v) {
        WindowBase::Reflect(v);
        v("closeBtn", closeBtn);
        v("confirmBtn", confirmBtn);
    }

    void Init();

private:
    void OnConfirm();
};

}  // namespace game
