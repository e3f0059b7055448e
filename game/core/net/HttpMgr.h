#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/data/Json.h"
#include "engine/net/FormFields.h"
#include "game/core/net/BaseResult.h"
#include "game/core/net/HttpUtil.h"
#include "game/core/net/WebCallBack.h"
#include "game/core/net/WebRequestResult.h"

namespace game {

// The back end's one entry: form posts with a 5-second time-out whose replies are decoded as BaseResult<T>.
// The caller hears exactly once, on the main thread in a later frame: sucess with the decoded reply whatever its
// code, fail with the HTTP status and the transport's error text, or fail(-1, "Request result is null") when the
// reply is empty or not a BaseResult<T>.
class HttpMgr {
public:
    static HttpMgr& Instance();

    // Fields are sent in the given order. Must be called on the main thread.
    template <class T>
    void Post(const std::string& url, const eng::FormFields& paramsDict, WebCallBack<T> callback) {
        auto result = std::make_shared<WebRequestResult>(
            [callback](const std::string& text) { OnReply(text, callback); },
            [callback](int code, const std::string& msg) { callback.OnFail(code, msg); });
        HttpUtil::Post(url, paramsDict, result, HttpUtil::WEB_REQUEST_TIMEOUT);
    }

    // A reply's text as Post hands it on: decoded, then to exactly one of the callback's actions.
    template <class T>
    static void OnReply(const std::string& text, const WebCallBack<T>& callback) {
        // An empty reply is no reply: no decoding, so no decoding error in the log.
        std::optional<BaseResult<T>> decoded;
        if (!text.empty()) decoded = eng::FromJson<BaseResult<T>>(text);
        if (decoded)
            callback.OnSucess(*decoded);
        else
            callback.OnFail(-1, "Request result is null");
    }
};

}  // namespace game
