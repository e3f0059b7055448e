#pragma once
#include <functional>
#include <string>

#include "game/core/net/IWebRequestCallback.h"

namespace game {

// The outcome of one request, kept after it arrives, passed on to two optional actions.
class WebRequestResult : public IWebRequestCallback {
public:
    using SuccessAction = std::function<void(const std::string& content)>;
    using FailAction = std::function<void(int httpCode, const std::string& errMsg)>;

    WebRequestResult(SuccessAction successAction, FailAction failAction);

    void OnSuccess(const std::string& content) override;
    void OnFail(int httpCode, const std::string& errMsg) override;
    std::string ToString() const;

    bool Done = false;
    bool Success = false;
    std::string Content;
    int HttpCode = 0;
    std::string ErrMsg;

private:
    SuccessAction successAction;
    FailAction failAction;
};

}  // namespace game
