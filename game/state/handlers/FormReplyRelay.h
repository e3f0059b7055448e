#pragma once
#include "game/core/net/HttpNoResponseData.h"
#include "game/core/net/IWebRequestCallback.h"
#include "game/core/net/WebCallBack.h"
#include "game/state/handlers/IFormPoster.h"

namespace game {

// Hands the transport's outcome of one form post to its handler's callback, decoded as HttpMgr decodes a reply.
// EngineFormPoster keeps these and gives each to the next post once the transport has let go of it.
class FormReplyRelay : public IWebRequestCallback {
public:
    FormReplyRelay();
    FormReplyRelay(const FormReplyRelay&) = delete;  // its reply actions point at it
    FormReplyRelay& operator=(const FormReplyRelay&) = delete;

    void Arm(IFormPoster::Callback callback) { callback_ = std::move(callback); }

    void OnSuccess(const std::string& content) override;
    void OnFail(int httpCode, const std::string& errMsg) override;

private:
    // Takes the callback, so a relay reused meanwhile keeps its own. The outcome is written into the kept one.
    void Tell(bool success, int code, const std::string& msg);

    IFormPoster::Callback callback_;
    IFormPoster::Outcome outcome_;
    WebCallBack<HttpNoResponseData> web_;
};

}  // namespace game
