#pragma once
#include "engine/ui/InputField.h"
#include "game/ui/settings/SettingSubWindow.h"

namespace game {

// Customer service: a free-text feedback sent as an analytics event.
class CustomerServiceWindow : public SettingSubWindow {
public:
    eng::Ref<eng::InputField> inputField;
    eng::Ref<eng::Button> summitBtn;

    template <class V>
    void Reflect(V& v) {
        SettingSubWindow::Reflect(v);
        v("inputField", inputField);
        v("summitBtn", summitBtn);
    }

    void Init(SettingWindow* settingWindow) override;

private:
    // Sends the text (an empty one too) and empties the field; a failed send keeps the text for another try.
    void OnSummit();
};

}  // namespace game
