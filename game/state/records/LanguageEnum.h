#pragma once

namespace game {

enum class LanguageEnum : int { cn = 0, en = 1 };

}  // namespace game
