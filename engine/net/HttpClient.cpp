#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <chrono>
#include <exception>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/net/UrlEncoding.h"

namespace eng {

struct HttpClient::Request {
    bool post = false;
    std::string url;
    std::string body;
    double timeoutSeconds = kDefaultTimeoutSeconds;
    Callback callback;
};

struct HttpClient::Transfer {
    std::unique_ptr<Request> request;
    std::string url;  // resolved; curl keeps a pointer to it
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string reply;
    char errorText[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        curl_slist_free_all(headers);
        if (easy) curl_easy_cleanup(easy);
    }
};

namespace {

CURLM* Multi(void* multi) {
    return static_cast<CURLM*>(multi);
}

size_t AppendReply(char* data, size_t size, size_t count, void* user) {
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}

bool IsAbsolute(const std::string& url) {
    return url.find("://") != std::string::npos;
}

std::string JoinUrl(const std::string& base, const std::string& path) {
    if (path.empty()) return base;
    bool baseSlash = !base.empty() && base.back() == '/';
    bool pathSlash = path.front() == '/';
    if (baseSlash && pathSlash) return base + path.substr(1);
    if (!baseSlash && !pathSlash) return base + "/" + path;
    return base + path;
}

HttpResult ResultOf(CURLcode code, CURL* easy, std::string reply, const char* errorText) {
    HttpResult result;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &result.status);
    result.body = std::move(reply);
    if (code != CURLE_OK) {
        result.error = *errorText ? errorText : curl_easy_strerror(code);
    } else if (result.status >= 400) {
        result.error = "HTTP " + std::to_string(result.status);
    } else {
        result.success = true;
    }
    return result;
}

}  // namespace

HttpClient& HttpClient::Instance() {
    return SingletonInstance<HttpClient>();
}

HttpClient::HttpClient() {
    static std::once_flag globalInit;
    std::call_once(globalInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    multi_ = curl_multi_init();
}

HttpClient::~HttpClient() {
    for (auto& [easy, transfer] : running_) curl_multi_remove_handle(Multi(multi_), easy);
    running_.clear();
    curl_multi_cleanup(Multi(multi_));
}

void HttpClient::SetBaseUrl(const std::string& baseUrl) {
    std::lock_guard<std::mutex> lock(mutex_);
    baseUrl_ = baseUrl;
}

std::string HttpClient::BaseUrl() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return baseUrl_;
}

void HttpClient::Post(const std::string& url, const FormFields& fields, Callback callback, double timeoutSeconds) {
    auto request = std::make_unique<Request>();
    request->post = true;
    request->url = url;
    request->body = UrlEncoding::Form(fields);
    request->timeoutSeconds = timeoutSeconds;
    request->callback = std::move(callback);
    Enqueue(std::move(request));
}

void HttpClient::Get(const std::string& url, Callback callback, double timeoutSeconds) {
    auto request = std::make_unique<Request>();
    request->url = url;
    request->timeoutSeconds = timeoutSeconds;
    request->callback = std::move(callback);
    Enqueue(std::move(request));
}

void HttpClient::Enqueue(std::unique_ptr<Request> request) {
    std::lock_guard<std::mutex> lock(mutex_);
    queued_.push_back(std::move(request));
}

std::string HttpClient::Resolve(const std::string& url) const {
    if (IsAbsolute(url)) return url;
    std::string base = BaseUrl();
    return base.empty() ? std::string() : JoinUrl(base, url);
}

void HttpClient::FlushSends() {
    {
        // The two queues trade places; both are kept, so a frame with nothing to send allocates nothing.
        std::lock_guard<std::mutex> lock(mutex_);
        sending_.swap(queued_);
    }
    for (auto& request : sending_) Start(std::move(request));
    sending_.clear();
    if (!running_.empty()) Pump();
}

void HttpClient::Start(std::unique_ptr<Request> request) {
    auto transfer = std::make_unique<Transfer>();
    transfer->url = Resolve(request->url);
    if (transfer->url.empty()) {
        Log::Warning("http: no back-end endpoint is set; request to \"" + request->url + "\" not sent");
        Fail(std::move(request), "no back-end endpoint set");
        return;
    }
    CURL* easy = curl_easy_init();
    if (!easy) {
        Fail(std::move(request), "could not create a transfer");
        return;
    }
    transfer->easy = easy;
    curl_easy_setopt(easy, CURLOPT_URL, transfer->url.c_str());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request->timeoutSeconds * 1000));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendReply);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer->reply);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
    if (request->post) {
        // No "Expect: 100-continue": some servers never answer it and the body would wait a second.
        transfer->headers = curl_slist_append(nullptr, "Content-Type: application/x-www-form-urlencoded");
        transfer->headers = curl_slist_append(transfer->headers, "Expect:");
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request->body.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request->body.c_str());
    }
    transfer->request = std::move(request);
    if (curl_multi_add_handle(Multi(multi_), easy) != CURLM_OK) {
        Fail(std::move(transfer->request), "could not start the transfer");
        return;
    }
    running_[easy] = std::move(transfer);
}

void HttpClient::Fail(std::unique_ptr<Request> request, const std::string& error) {
    HttpResult result;
    result.error = error;
    finished_.emplace_back(std::move(request->callback), std::move(result));
}

void HttpClient::Pump() {
    int stillRunning = 0;
    curl_multi_perform(Multi(multi_), &stillRunning);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(Multi(multi_), &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        auto it = running_.find(msg->easy_handle);
        if (it == running_.end()) continue;
        Transfer& transfer = *it->second;
        HttpResult result = ResultOf(msg->data.result, transfer.easy, std::move(transfer.reply), transfer.errorText);
        finished_.emplace_back(std::move(transfer.request->callback), std::move(result));
        curl_multi_remove_handle(Multi(multi_), transfer.easy);
        running_.erase(it);
    }
}

void HttpClient::DeliverFinished() {
    if (finished_.empty()) return;
    // A callback may send again; what finishes meanwhile waits in finished_ for the next delivery.
    std::vector<std::pair<Callback, HttpResult>> batch;
    batch.swap(finished_);
    finished_.swap(delivering_);  // the last delivery's room
    for (auto& [callback, result] : batch) {
        if (!callback) continue;
        try {
            callback(result);
        } catch (const std::exception& e) {
            Log::Exception(std::string("http callback: ") + e.what());
        } catch (...) {
            Log::Exception("http callback: unknown exception");
        }
    }
    batch.clear();
    delivering_.swap(batch);
}

void HttpClient::Update() {
    if (!running_.empty()) Pump();
    DeliverFinished();
}

void HttpClient::Shutdown(double maxWaitSeconds) {
    FlushSends();
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(maxWaitSeconds);
    while (!running_.empty() && std::chrono::steady_clock::now() < deadline) {
        curl_multi_poll(Multi(multi_), nullptr, 0, 20, nullptr);
        Pump();
    }
    AbandonAll("abandoned at shutdown");
    DeliverFinished();
}

void HttpClient::AbandonAll(const std::string& error) {
    for (auto& [easy, transfer] : running_) {
        curl_multi_remove_handle(Multi(multi_), easy);
        Fail(std::move(transfer->request), error);
    }
    running_.clear();
}

size_t HttpClient::InFlight() const {
    return running_.size();
}

}  // namespace eng
