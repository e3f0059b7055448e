#pragma once
#include <cstdint>

#include "engine/core/Vector.h"

namespace game {

class InputUtil {
public:
    // The interface's pointer ray cast at the screen position hits an element that takes ray casts.
    static bool IsClickOnUI(eng::Vector2 pos);
    // Unix time in whole seconds (UTC).
    static int64_t GetTimeStamp();
};

}  // namespace game
