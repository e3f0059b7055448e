#pragma once
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace eng {

enum class LogLevel { Info, Warning, Error, Assert, Exception };

// Engine log. Output to stderr can be switched off; listeners still get every line, from any thread.
class Log {
public:
    using Listener = std::function<void(const std::string& text, const std::string& stack, LogLevel level)>;

    static void Info(const std::string& text);
    static void Warning(const std::string& text);
    static void Error(const std::string& text);
    static void Assert(const std::string& text);
    static void Exception(const std::string& text, const std::string& stack = {});
    static void Write(LogLevel level, const std::string& text, const std::string& stack = {});

    static void SetOutputEnabled(bool enabled);
    static bool IsOutputEnabled();
    // Returns a token for RemoveListener.
    static int AddListener(Listener listener);
    static void RemoveListener(int token);
    static void ClearListeners();

    static const char* LevelName(LogLevel level);
};

}  // namespace eng
