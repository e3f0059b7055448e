#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace game {

// Form posts to the back end, as the data handlers need them. The outcome arrives later on the main thread:
// success with the decoded reply's code and message (whatever the code), or failure with the transport's code and
// error text (-1 and "Request result is null" when the reply cannot be decoded).
class IFormPoster {
public:
    using FormFields = std::vector<std::pair<std::string, std::string>>;
    struct Outcome {
        bool success = false;
        int code = 0;
        std::string msg;
    };
    using Callback = std::function<void(const Outcome&)>;

    virtual ~IFormPoster() = default;
    virtual void Post(const std::string& url, const FormFields& fields, Callback callback) = 0;
};

}  // namespace game
