#include "game/state/handlers/FormReplyRelay.h"

#include "game/core/net/HttpMgr.h"

namespace game {
namespace {

// More than a transfer's error text or a reply's message takes, so that no outcome grows the kept one.
constexpr size_t kMessageRoom = 256;

}  // namespace

FormReplyRelay::FormReplyRelay() {
    outcome_.msg.reserve(kMessageRoom);
    web_.sucess = [this](const BaseResult<HttpNoResponseData>& reply) { Tell(true, reply.code, reply.msg); };
    web_.fail = [this](int code, const std::string& msg) { Tell(false, code, msg); };
}

void FormReplyRelay::OnSuccess(const std::string& content) { HttpMgr::OnReply(content, web_); }

void FormReplyRelay::OnFail(int httpCode, const std::string& errMsg) { web_.OnFail(httpCode, errMsg); }

void FormReplyRelay::Tell(bool success, int code, const std::string& msg) {
    IFormPoster::Callback callback = std::move(callback_);
    callback_ = nullptr;
    if (!callback) return;
    outcome_.success = success;
    outcome_.code = code;
    outcome_.msg.assign(msg);
    callback(outcome_);
}

}  // namespace game
