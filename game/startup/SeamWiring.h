#pragma once

namespace game {

// Connects the seams through which a lower floor reaches a higher one (the state layer's SDK reports, ...).
// Part of registering the game's types, so every boot and every booting test is wired the same way.
void WireSeams();

}  // namespace game
