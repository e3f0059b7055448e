/*
 * Turns call stacks into readable text: an exception captures its stack while it is constructed,
 * and each frame's symbol line is cut apart and demangled, a name that can't be decoded being kept
 * as it is.
 */
#include "engine/core/Exception.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdlib>
#include <memory>

namespace eng {
namespace {

// backtrace_symbols gives "binary(mangled+0x1f) [0x...]"; show the demangled name where there is one.
std::string DescribeFrame(const char* raw) {
    std::string line(raw);
    size_t open = line.find('(');
    size_t plus = line.find('+', open == std::string::npos ? 0 : open);
    // "app(_Z3foov+0x1f) [0x40]" gives open 3 and plus 11, so 7 characters are cut out and the
    // result is "foo()  app"; with an empty name, as in "app(+0x1f)", the raw line is kept.
    if (open == std::string::npos || plus == std::string::npos || plus == open + 1) return line;
    std::string mangled = line.substr(open + 1, plus - open - 1);
    return Exception::Demangle(mangled.c_str()) + "  " + line.substr(0, open);
}

}  // namespace

// The two skipped frames are CaptureStack and this constructor.
Exception::Exception(const std::string& what) : std::runtime_error(what), stack_(CaptureStack(2)) {}

std::string Exception::Demangle(const char* symbol) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(symbol, nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(symbol);
}

std::string Exception::CaptureStack(int skip) {
    void* frames[64];
    int count = backtrace(frames, 64);
    std::unique_ptr<char*, void (*)(void*)> symbols(backtrace_symbols(frames, count), std::free);
    if (!symbols) return {};
    std::string out;
    for (int i = skip; i < count; ++i) {
        if (!out.empty()) out += '\n';
        out += "  at " + DescribeFrame(symbols.get()[i]);
    }
    return out;
}

}  // namespace eng
