#include "game/core/net/HttpUtil.h"

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Registry.h"
#include "engine/net/HttpClient.h"
#include "engine/net/UrlEncoding.h"

namespace game {
namespace {

std::unique_ptr<HttpUtil>& Slot() {
    static std::unique_ptr<HttpUtil> instance;
    static bool registered = false;
    if (!registered) {
        registered = true;
        eng::Registry::Add([] { instance.reset(); });
    }
    return instance;
}

}  // namespace

void HttpUtil::Init() {
    eng::Log::Info("HttpUtil Init");
    if (Slot()) {
        eng::Log::Info("instance not null, don't need init");
        return;
    }
    Slot() = std::make_unique<HttpUtil>();
}

HttpUtil* HttpUtil::Instance() {
    return Slot().get();
}

void HttpUtil::Post(const std::string& url, const eng::FormFields& formFields,
                    std::shared_ptr<IWebRequestCallback> callback, int timeout) {
    eng::Log::Info("Post url=" + url);
    if (!CheckInit(url, callback)) return;
    eng::HttpClient::Instance().Post(
        url, formFields, [url, callback](const eng::HttpResult& result) { Report(url, result, callback); }, timeout);
}

void HttpUtil::Get(const std::string& url, const eng::FormFields* queryDict,
                   std::shared_ptr<IWebRequestCallback> callback, int timeout) {
    Get(BuildUrl(url, queryDict), std::move(callback), timeout);
}

void HttpUtil::Get(const std::string& url, std::shared_ptr<IWebRequestCallback> callback, int timeout) {
    eng::Log::Info("Get url=" + url);
    if (!CheckInit(url, callback)) return;
    eng::HttpClient::Instance().Get(
        url, [url, callback](const eng::HttpResult& result) { Report(url, result, callback); }, timeout);
}

std::string HttpUtil::BuildUrl(const std::string& url, const eng::FormFields* queryDict) {
    if (!queryDict) return url;
    return url + (url.find('?') != std::string::npos ? "&" : "?") + eng::UrlEncoding::Form(*queryDict);
}

// A request made before Init is not sent; its callback still hears of it once, in a later frame.
bool HttpUtil::CheckInit(const std::string& url, const std::shared_ptr<IWebRequestCallback>& callback) {
    if (Instance()) return true;
    eng::Log::Error("HttpUtil not initialised, request not sent, url=" + url);
    eng::MainThreadQueue::Post([callback] {
        if (callback) callback->OnFail(0, "HttpUtil not initialised");
    });
    return false;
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
