/*
 * Sends a log line to stderr, if output is on, and then to the registered listeners. The level
 * helpers funnel into Write, which picks up the current listener list under the mutex and calls
 * the listeners after releasing it. Adding, removing or clearing builds a new list and swaps it
 * in, so a list that Write is walking never changes.
 */
#include "engine/core/Log.h"

#include <atomic>
#include <cstdio>
#include <memory>

namespace eng {
namespace {

struct ListenerEntry {
    int token;
    Log::Listener fn;
};

std::mutex& Mutex() {
    static std::mutex m;
    return m;
}
// Copy-on-write so a listener may log or unsubscribe while being called.
std::shared_ptr<const std::vector<ListenerEntry>>& Listeners() {
    static auto list = std::make_shared<const std::vector<ListenerEntry>>();
    return list;
}
// Atomic because Write reads it before it takes the mutex.
std::atomic<bool> g_output{true};
std::atomic<int> g_nextToken{1};

}  // namespace

const char* Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
        case LogLevel::Assert: return "assert";
        case LogLevel::Exception: return "exception";
    }
    return "?";
}

void Log::Write(LogLevel level, const std::string& text, const std::string& stack) {
    if (g_output.load()) {
        std::fprintf(stderr, "[%s] %s\n", LevelName(level), text.c_str());
        if (!stack.empty()) std::fprintf(stderr, "%s\n", stack.c_str());
    }
    // The shared pointer keeps this list and its functions alive during the calls, even if another
    // list is swapped in. A listener removed meanwhile can therefore still get this line.
    std::shared_ptr<const std::vector<ListenerEntry>> snapshot;
    {
        std::lock_guard<std::mutex> lock(Mutex());
        snapshot = Listeners();
    }
    for (const auto& entry : *snapshot) entry.fn(text, stack, level);
}

void Log::Info(const std::string& text) { Write(LogLevel::Info, text); }
void Log::Warning(const std::string& text) { Write(LogLevel::Warning, text); }
void Log::Error(const std::string& text) { Write(LogLevel::Error, text); }
void Log::Assert(const std::string& text) { Write(LogLevel::Assert, text); }
void Log::Exception(const std::string& text, const std::string& stack) { Write(LogLevel::Exception, text, stack); }

void Log::SetOutputEnabled(bool enabled) { g_output.store(enabled); }
bool Log::IsOutputEnabled() { return g_output.load(); }

int Log::AddListener(Listener listener) {
    int token = g_nextToken.fetch_add(1);
    // Held from the copy to the swap, so two threads adding at once cannot lose an entry.
    std::lock_guard<std::mutex> lock(Mutex());
    auto next = std::make_shared<std::vector<ListenerEntry>>(*Listeners());
    next->push_back({token, std::move(listener)});
    Listeners() = std::move(next);
    return token;
}

// Copies every entry but the matching one; an unknown token leaves an equal list, so removing
// twice changes nothing more.
void Log::RemoveListener(int token) {
    std::lock_guard<std::mutex> lock(Mutex());
    auto next = std::make_shared<std::vector<ListenerEntry>>();
    for (const auto& e : *Listeners())
        if (e.token != token) next->push_back(e);
    Listeners() = std::move(next);
}

void Log::ClearListeners() {
    std::lock_guard<std::mutex> lock(Mutex());
    Listeners() = std::make_shared<const std::vector<ListenerEntry>>();
}

}  // namespace eng
