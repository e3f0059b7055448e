#pragma once

namespace eng {

// Where particles live once emitted: under the emitter (they move with it), in the world (they stay where they
// were emitted), or under another transform (they follow that one, e.g. a canvas, while the emitter moves).
enum class ParticleSimulationSpace { Local = 0, World = 1, Custom = 2 };

}  // namespace eng
