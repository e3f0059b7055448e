#pragma once
#include <string>

namespace eng {

// The outcome of one request. A transfer error or a status of 400 or more is a failure.
struct HttpResult {
    bool success = false;
    long status = 0;    // HTTP status of the reply; 0 when no reply came (no connection, time-out, no endpoint)
    std::string body;   // reply text (kept on failures too)
    std::string error;  // empty on success
};

}  // namespace eng
