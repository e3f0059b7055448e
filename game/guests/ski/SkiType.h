#pragma once

namespace game {

// Which slope a run belongs to.
enum class SkiType { High = 0, Low = 1, Ring = 2 };

}  // namespace game
