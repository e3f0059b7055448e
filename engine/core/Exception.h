#pragma once
#include <stdexcept>
#include <string>

namespace eng {

// Base of the project's exceptions: remembers where it was thrown, so the log line that catches it can show it.
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& what);
    const std::string& stack() const { return stack_; }

    // The current call stack, one demangled frame per line, without the innermost `skip` frames.
    static std::string CaptureStack(int skip = 1);
    static std::string Demangle(const char* symbol);

private:
    std::string stack_;
};

}  // namespace eng
