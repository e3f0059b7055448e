#include "game/core/net/HttpUtil.h"

#include <algorithm>
#include <vector>

#include "engine/core/CompletionQueue.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/net/UrlEncoding.h"

namespace game {

// One request from its call to its report; the record is kept for the next request afterwards.
struct HttpUtil::Request {
    Request();

    bool inUse = false;
    bool post = false;
    bool sent = false;       // handed to the engine's client, which calls back once
    bool arrived = false;
    bool abandoned = false;  // its routine is gone: nobody reports it
    std::string url;
    eng::FormFields fields;
    // Field texts with their room, not in use by this request; they move between the two lists, never made anew.
    eng::FormFields spareFields;
    std::shared_ptr<IWebRequestCallback> callback;
    int timeout = 0;
    eng::HttpResult result;
    std::string logLine;  // put together here, so no log line needs a string of its own

    void SetFields(const eng::FormFields& from);
};

namespace {

constexpr size_t kKeptRequests = 4;
// The room each record is made with: more than a progress report's address, fields (a few hundred characters for
// the longest, the device levels of a full park), reply and log lines take, so no request grows one.
constexpr size_t kUrlRoom = 256;
constexpr size_t kFieldRoom = 24;
constexpr size_t kKeyRoom = 32;
constexpr size_t kValueRoom = 1024;
constexpr size_t kReplyRoom = 1024;
constexpr size_t kLogRoom = kUrlRoom + kReplyRoom + 64;

eng::Ref<HttpUtil>& Slot() {
    static eng::Ref<HttpUtil> instance;
    return instance;
}

}  // namespace

HttpUtil::Request::Request() {
    url.reserve(kUrlRoom);
    fields.reserve(kFieldRoom);
    spareFields.resize(kFieldRoom);
    for (auto& [key, value] : spareFields) {
        key.reserve(kKeyRoom);
        value.reserve(kValueRoom);
    }
    result.body.reserve(kReplyRoom);
    result.error.reserve(kReplyRoom);
    logLine.reserve(kLogRoom);
}

void HttpUtil::Request::SetFields(const eng::FormFields& from) {
    while (fields.size() > from.size()) {
        spareFields.push_back(std::move(fields.back()));
        fields.pop_back();
    }
    while (fields.size() < from.size()) {
        if (spareFields.empty()) {
            fields.emplace_back();
            continue;
        }
        fields.push_back(std::move(spareFields.back()));
        spareFields.pop_back();
    }
    for (size_t i = 0; i < from.size(); ++i) {
        fields[i].first.assign(from[i].first);
        fields[i].second.assign(from[i].second);
    }
}

std::vector<std::unique_ptr<HttpUtil::Request>>& HttpUtil::Requests() {
    static std::vector<std::unique_ptr<Request>> requests;
    return requests;
}

void HttpUtil::Init(eng::GameObject& host) {
    eng::Log::Info("HttpUtil Init");
    if (Instance()) {
        eng::Log::Info("instance not null, don't need init");
        return;
    }
    Slot() = host.AddComponent<HttpUtil>();
    // Records for the requests that can be under way together (login, both progress reports, an error report),
    // made before play so that the first time they overlap makes none.
    auto& requests = Requests();
    requests.reserve(kKeptRequests);
    while (requests.size() < kKeptRequests) requests.push_back(std::make_unique<Request>());
}

HttpUtil* HttpUtil::Instance() {
    return Slot().Get();
}

HttpUtil::Request& HttpUtil::TakeRequest(bool post, const std::string& url,
                                         std::shared_ptr<IWebRequestCallback> callback, int timeout) {
    auto& requests = Requests();
    auto free = std::find_if(requests.begin(), requests.end(), [](const auto& r) { return !r->inUse; });
    if (free == requests.end()) free = requests.insert(requests.end(), std::make_unique<Request>());
    Request& request = **free;
    request.inUse = true;
    request.post = post;
    request.sent = false;
    request.arrived = false;
    request.abandoned = false;
    request.url = url;
    request.callback = std::move(callback);
    request.timeout = timeout;
    return request;
}

void HttpUtil::Post(const std::string& url, const eng::FormFields& formFields,
                    std::shared_ptr<IWebRequestCallback> callback, int timeout) {
    Request& request = TakeRequest(true, url, std::move(callback), timeout);
    request.logLine.assign("Post url=").append(url);
    eng::Log::Info(request.logLine);
    request.SetFields(formFields);
    Start(request);
}

void HttpUtil::Get(const std::string& url, const eng::FormFields* queryDict,
                   std::shared_ptr<IWebRequestCallback> callback, int timeout) {
    Get(BuildUrl(url, queryDict), std::move(callback), timeout);
}

void HttpUtil::Get(const std::string& url, std::shared_ptr<IWebRequestCallback> callback, int timeout) {
    eng::Log::Info("Get url=" + url);
    Start(TakeRequest(false, url, std::move(callback), timeout));
}

void HttpUtil::OnDestroy() {
    for (auto& request : Requests()) {
        if (!request->inUse) continue;
        request->callback = nullptr;
        if (request->sent && !request->arrived)
            request->abandoned = true;
        else
            request->inUse = false;
    }
}

std::string HttpUtil::BuildUrl(const std::string& url, const eng::FormFields* queryDict) {
    if (!queryDict) return url;
    return url + (url.find('?') != std::string::npos ? "&" : "?") + eng::UrlEncoding::Form(*queryDict);
}

// A request made before Init is not sent; its callback still hears of it once, in a later frame.
void HttpUtil::Start(Request& request) {
    if (HttpUtil* self = Instance()) {
        self->RunRequest(request);
        return;
    }
    eng::Log::Error("HttpUtil not initialised, request not sent, url=" + request.url);
    std::shared_ptr<IWebRequestCallback> callback = std::move(request.callback);
    request.inUse = false;
    eng::CompletionQueue::Post([callback] {
        if (callback) callback->OnFail(0, "HttpUtil not initialised");
    });
}

void HttpUtil::RunRequest(Request& request) {
    Request* r = &request;
    StartRoutine([r](int step) {
        if (step == 0) return eng::Wait::EndOfFrame();
        if (step == 1) {
            Send(*r);
            return eng::Wait::NextFrame();
        }
        if (!r->arrived) return eng::Wait::NextFrame();
        Report(*r);
        return eng::Wait::Done();
    });
}

void HttpUtil::Send(Request& request) {
    Request* r = &request;
    request.sent = true;
    eng::HttpClient::Callback done = [r](const eng::HttpResult& result) {
        if (r->abandoned) {
            r->inUse = false;
            return;
        }
        r->result = result;
        r->arrived = true;
    };
    if (request.post)
        eng::HttpClient::Instance().Post(request.url, request.fields, std::move(done), request.timeout);
    else
        eng::HttpClient::Instance().Get(request.url, std::move(done), request.timeout);
}

// The record is free again once its line is logged, before the callback runs, so a callback may post at once (the
// reply stays in the record until the new request's own reply arrives, in a later frame).
void HttpUtil::Report(Request& request) {
    const eng::HttpResult& result = request.result;
    if (result.success) {
        request.logLine.assign("Request success, Response=").append(result.body);
        eng::Log::Info(request.logLine);
    } else {
        request.logLine.assign("Request fail, url=").append(request.url).append(", error=").append(result.error);
        eng::Log::Warning(request.logLine);
    }
    std::shared_ptr<IWebRequestCallback> callback = std::move(request.callback);
    request.callback = nullptr;
    request.inUse = false;
    if (!callback) return;
    if (result.success)
        callback->OnSuccess(result.body);
    else
        callback->OnFail(static_cast<int>(result.status), result.error);
}

}  // namespace game
