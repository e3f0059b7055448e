/*
 * Records how one request ended, then passes the outcome to the matching action if one was
 * supplied. Each outcome clears the other's text, so a reused object keeps nothing from an earlier
 * result.
 */
#include "game/core/net/WebRequestResult.h"

#include "engine/core/Log.h"

namespace game {

WebRequestResult::WebRequestResult(SuccessAction successAction, FailAction failAction)
    : successAction(std::move(successAction)), failAction(std::move(failAction)) {}

void WebRequestResult::OnSuccess(const std::string& content) {
    eng::Log::Info("WebRequestResult.OnSuccess, content=" + content);
    Content = content;
    Done = true;
    Success = true;
    // The callback hands over no status code on success, so 200 is filled in here.
    HttpCode = 200;
    ErrMsg.clear();
    // The action runs last, so it can already read the finished fields.
    if (successAction) successAction(content);
}

void WebRequestResult::OnFail(int httpCode, const std::string& errMsg) {
    eng::Log::Info("WebRequestResult.OnFail, errMsg=" + errMsg);
    Done = true;
    Success = false;
    HttpCode = httpCode;
    ErrMsg = errMsg;
    Content.clear();
    if (failAction) failAction(httpCode, errMsg);
}

std::string WebRequestResult::ToString() const {
    auto flag = [](bool b) { return std::string(b ? "True" : "False"); };
    return "{Done=" + flag(Done) + ", Success=" + flag(Success) + ", Content=" + Content +
           ", HttpCode=" + std::to_string(HttpCode) + ", ErrMsg=" + ErrMsg + "}";
}

}  // namespace game
