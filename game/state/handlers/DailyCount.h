#pragma once
#include <string>

namespace game {

// A daily counter of the daily store read as a whole number: the stored float plus a small amount, truncated.
class DailyCount {
public:
    static constexpr float kFine = 0.0001f;

    static int Get(const std::string& key, float defaultValue, float nudge = kFine);
    // Writes the value into the store; it reaches the daily file with the next save.
    static void Set(const std::string& key, int value);
};

}  // namespace game
