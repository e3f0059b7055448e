/*
 * Passes the button's click on as the switch's own onClick and shows whatever state Switch is
 * given, keeping no state itself.
 */
#include "game/ui/settings/CommonSwitchBtn.h"

namespace game {

void CommonSwitchBtn::Start() {
    if (eng::Button* button = btn.Get())
        button->onClick.AddListener(eng::Delegate<>::Method(this, &CommonSwitchBtn::OnBtnClick));
}

void CommonSwitchBtn::Switch(bool isOn) {
    if (auto* on = pointOn.Get()) on->SetActive(isOn);
    if (auto* off = pointOff.Get()) off->SetActive(!isOn);
    if (auto* content = turnOffContent.Get()) content->SetActive(!isOn);
}

}  // namespace game
