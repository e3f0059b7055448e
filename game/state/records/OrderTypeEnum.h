#pragma once

namespace game {

enum class OrderTypeEnum : int { Ad = 0, Material = 1 };

}  // namespace game
