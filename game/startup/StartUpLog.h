#pragma once
#include <string>

namespace game {

// One log line per start-up step, "start-up: " followed by the step, so a run shows how far it came.
class StartUpLog {
public:
    static constexpr const char* kPrefix = "start-up: ";
    static void Step(const std::string& step);
};

}  // namespace game
