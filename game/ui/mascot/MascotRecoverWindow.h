#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/core/windows/WindowBase.h"

namespace game {

// The mascot's recovery with only a free button: a tap gives the mascot its taps back and closes the window.
class MascotRecoverWindow : public WindowBase {
public:
    eng::Ref<eng::Button> freeBtn;

    template <class V>
    void Reflect(V& v) {
        WindowBase::Reflect(v);
        v("freeBtn", freeBtn);
    }

    void AddEvent() override;
    void OnFreeBtnClick();
    eng::Button* GetFreeBtnForTutorial() { return freeBtn.Get(); }

private:
    bool _used = false;
};

}  // namespace game
