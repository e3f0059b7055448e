#include "game/state/handlers/EngineFormPoster.h"

#include <optional>

#include "engine/data/Json.h"
#include "engine/net/HttpClient.h"
#include "game/core/util/LogUtil.h"

namespace game {

namespace {

struct Reply {
    int code = 0;
    std::optional<std::string> msg;

    template <class V>
    void Reflect(V& v) {
        v("code", code);
        v("msg", msg);
    }
};

}  // namespace

void EngineFormPoster::Post(const std::string& url, const FormFields& fields, Callback callback) {
    LogUtil::Log("Post url=" + url);
    eng::HttpClient::Instance().Post(
        url, fields,
        [url, callback = std::move(callback)](const eng::HttpResult& result) {
            Outcome outcome;
            if (result.success) {
                LogUtil::Log("Request success, Response=" + result.body);
                outcome = DecodeReply(result.body);
            } else {
                LogUtil::LogWarn("Request fail, url=" + url + ", error=" + result.error);
                outcome = {false, static_cast<int>(result.status), result.error};
            }
            if (callback) callback(outcome);
        },
        TIMEOUT_SECONDS);
}

IFormPoster::Outcome EngineFormPoster::DecodeReply(const std::string& text) {
    std::optional<Reply> reply = text.empty() ? std::nullopt : eng::FromJson<Reply>(text);
    if (!reply) return {false, -1, "Request result is null"};
    return {true, reply->code, reply->msg.value_or("")};
}

}  // namespace game
