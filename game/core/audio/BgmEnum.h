#pragma once

namespace game {

// The music tracks.
enum class BgmEnum { Common = 0, Plot = 1, HotSell = 2 };

}  // namespace game
