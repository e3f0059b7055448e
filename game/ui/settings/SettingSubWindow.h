#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/core/windows/WindowBase.h"

namespace game {

class SettingWindow;

// A window opened from the settings window, which stays hidden while it is open and shows again when it goes
// (however it goes).
class SettingSubWindow : public WindowBase {
public:
    eng::Ref<eng::Button> closeBtn;

    template <class V>
    void Reflect(V& v) {
        WindowBase::Reflect(v);
        v("closeBtn", closeBtn);
    }

    // Remembers the settings window and binds the close button.
    virtual void Init(SettingWindow* settingWindow);
    void OnDestroy() override;

protected:
    eng::Ref<SettingWindow> _settingWindow;
};

}  // namespace game
