#pragma once

namespace game {

// The tutorial manager's component types.
void RegisterTutorialTypes();
// Offers the manager every tutorial whose neighbours are all wired; the others stay due but unavailable.
void OfferReadyTutorials();

}  // namespace game
