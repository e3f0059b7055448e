#include "game/core/net/HttpUtil.h"

#include "engine/core/CompletionQueue.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/net/UrlEncoding.h"

namespace game {
namespace {

eng::Ref<HttpUtil>& Slot() {
    static eng::Ref<HttpUtil> instance;
    return instance;
}

}  // namespace

void HttpUtil::Init(eng::GameObject& host) {
    eng::Log::Info("HttpUtil Init");
    if (Instance()) {
        eng::Log::Info("instance not null, don't need init");
        return;
    }
    Slot() = host.AddComponent<HttpUtil>();
}

HttpUtil* HttpUtil::Instance() {
    return Slot().Get();
}

void HttpUtil::Post(const std::string& url, const eng::FormFields& formFields,
                    std::shared_ptr<IWebRequestCallback> callback, int timeout) {
    eng::Log::Info("Post url=" + url);
    Start(
        url,
        [url, formFields, timeout](eng::HttpClient::Callback done) {
            eng::HttpClient::Instance().Post(url, formFields, std::move(done), timeout);
        },
        std::move(callback));
}

void HttpUtil::Get(const std::string& url, const eng::FormFields* queryDict,
                   std::shared_ptr<IWebRequestCallback> callback, int timeout) {
    Get(BuildUrl(url, queryDict), std::move(callback), timeout);
}

void HttpUtil::Get(const std::string& url, std::shared_ptr<IWebRequestCallback> callback, int timeout) {
    eng::Log::Info("Get url=" + url);
    Start(
        url,
        [url, timeout](eng::HttpClient::Callback done) {
            eng::HttpClient::Instance().Get(url, std::move(done), timeout);
        },
        std::move(callback));
}

std::string HttpUtil::BuildUrl(const std::string& url, const eng::FormFields* queryDict) {
    if (!queryDict) return url;
    return url + (url.find('?') != std::string::npos ? "&" : "?") + eng::UrlEncoding::Form(*queryDict);
}

// A request made before Init is not sent; its callback still hears of it once, in a later frame.
void HttpUtil::Start(const std::string& url, Send send, std::shared_ptr<IWebRequestCallback> callback) {
    if (HttpUtil* self = Instance()) {
        self->RunRequest(url, std::move(send), std::move(callback));
        return;
    }
    eng::Log::Error("HttpUtil not initialised, request not sent, url=" + url);
    eng::CompletionQueue::Post([callback] {
        if (callback) callback->OnFail(0, "HttpUtil not initialised");
    });
}

void HttpUtil::RunRequest(const std::string& url, Send send, std::shared_ptr<IWebRequestCallback> callback) {
    struct Reply {
        bool arrived = false;
        eng::HttpResult result;
    };
    auto reply = std::make_shared<Reply>();
    StartRoutine([url, send = std::move(send), callback, reply](int step) {
        if (step == 0) return eng::Wait::EndOfFrame();
        if (step == 1) {
            send([reply](const eng::HttpResult& result) {
                reply->result = result;
                reply->arrived = true;
            });
            return eng::Wait::NextFrame();
        }
        if (!reply->arrived) return eng::Wait::NextFrame();
        Report(url, reply->result, callback);
        return eng::Wait::Done();
    });
}

void HttpUtil::Report(const std::string& url, const eng::HttpResult& result,
                      const std::shared_ptr<IWebRequestCallback>& callback) {
    if (!result.success) {
        eng::Log::Warning("Request fail, url=" + url + ", error=" + result.error);
        if (callback) callback->OnFail(static_cast<int>(result.status), result.error);
        return;
    }
    eng::Log::Info("Request success, Response=" + result.body);
    if (callback) callback->OnSuccess(result.body);
}

}  // namespace game
