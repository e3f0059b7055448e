#pragma once

namespace game {

// Installs the bad-behaviour tutorial's adapter over the fallen guest, the praise text, the main page and the
// mailbox.
void WireTutorialBadBehaviourAdapter();

}  // namespace game
