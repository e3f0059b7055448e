/*
 * Forwards the mascot tutorial's calls to the park's single mascot, checking on each call that it
 * exists.
 */
#include "game/startup/TutorialMascot.h"

#include "game/park/zones/mascot/DeviceMascot.h"

namespace game {

bool TutorialMascot::Exists() { return DeviceMascot::instance != nullptr; }

// Without a mascot this gives the zero vector, which is also a possible real position, so Exists
// is the way to tell the two apart.
eng::Vector3 TutorialMascot::Position() {
    return DeviceMascot::instance ? DeviceMascot::instance->transform().position() : eng::Vector3{};
}

// The event lives inside the mascot, so the pointer must not outlive it.
PlainEvent* TutorialMascot::OnClick() { return DeviceMascot::instance ? &DeviceMascot::instance->onClick : nullptr; }

void TutorialMascot::SetCanClick(bool canClick) {
    if (DeviceMascot::instance) DeviceMascot::instance->SetCanClick(canClick);
}

void TutorialMascot::SetRemainClickChanceForTutorial(int count) {
    if (DeviceMascot::instance) DeviceMascot::instance->SetRemainClickChanceForTutorial(count);
}

void TutorialMascot::SetSortingLayer(const std::string& layer) {
    if (DeviceMascot::instance) DeviceMascot::instance->SetSortingLayer(layer);
}

void TutorialMascot::ResetSortingLayer() {
    if (DeviceMascot::instance) DeviceMascot::instance->ResetSortingLayer();
}

}  // namespace game
