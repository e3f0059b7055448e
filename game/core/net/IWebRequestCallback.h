#pragma once
#include <string>

namespace game {

// How the transport reports the outcome of one request.
class IWebRequestCallback {
public:
    virtual ~IWebRequestCallback() = default;
    virtual void OnSuccess(const std::string& content) = 0;
    virtual void OnFail(int httpCode, const std::string& errMsg) = 0;
};

}  // namespace game
