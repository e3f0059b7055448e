/*
 * Gathers log lines in memory so that a test can count them by level or search their text. The
 * constructor mutes the output and subscribes, and the destructor undoes both, so the capture must
 * be created before the code whose lines are wanted.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace testutil {

// Collects the log lines written while it lives, with the output to stderr switched off.
class LogCapture {
public:
    struct Line {
        std::string text;
        eng::LogLevel level;
    };

    LogCapture() {
        eng::Log::SetOutputEnabled(false);
        // The listener holds a pointer to this object, which is why copying is deleted and the
        // destructor has to unsubscribe.
        token_ = eng::Log::AddListener(
            [this](const std::string& text, const std::string&, eng::LogLevel level) { lines.push_back({text, level}); });
    }
    ~LogCapture() {
        eng::Log::RemoveListener(token_);
        eng::Log::SetOutputEnabled(true);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    int Count(eng::LogLevel level) const {
        int n = 0;
        // The comparison adds 1 for a match and 0 otherwise.
        for (const auto& l : lines) n += l.level == level;
        return n;
    }
    bool Contains(const std::string& part) const {
        for (const auto& l : lines)
            if (l.text.find(part) != std::string::npos) return true;
        return false;
    }

    std::vector<Line> lines;

private:
    int token_ = 0;
};

}  // namespace testutil
