#pragma once
#include "engine/core/Delegate.h"

namespace game {

class Guest;

// Adds (on) or takes out the listeners a bubble over a guest keeps on it: its progress bar's show and hide, and its
// leaving the park.
void SetOverHeadListeners(Guest& guest, bool on, const eng::Delegate<bool>& bar, const eng::Delegate<Guest*>& gone);

}  // namespace game
