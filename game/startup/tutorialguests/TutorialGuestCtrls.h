#pragma once

namespace game {

// Registers the scripted tutorial guests' behaviour controllers with the guest behaviour factory.
void RegisterTutorialGuestCtrls();

}  // namespace game
