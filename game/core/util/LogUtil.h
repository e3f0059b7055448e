#pragma once
#include <string>

namespace game {

// The game's plain, warning and error log lines, written to the engine's log.
class LogUtil {
public:
    static void Log(const std::string& content);
    static void LogWarn(const std::string& content);
    static void LogErr(const std::string& content);
};

}  // namespace game
