#pragma once
#include <string>

namespace eng {

// Runs engine-called code so that an exception costs one log line (exception level, with its stack), never the
// process. `where` is only evaluated when something was thrown.
class ExceptionGuard {
public:
    template <class Body, class Where>
    static bool Run(Body&& body, Where&& where) {
        try {
            body();
            return true;
        } catch (...) {
            LogCurrent(where());
            return false;
        }
    }

    // Logs the exception being handled; call only inside a catch block.
    static void LogCurrent(const std::string& where);
};

}  // namespace eng
