#pragma once
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/net/FormFields.h"
#include "engine/net/HttpResult.h"

namespace eng {

// HTTP form posts and GETs over libcurl's multi interface, driven by the frame loop:
// requests queued during a frame leave at the end of it (FlushSends), and Update pumps the transfers and calls
// back on the main thread, always in a later frame than the request. Nothing here blocks a frame.
// Relative URLs are joined to the base endpoint; with none set they fail (in a later frame) with a log line.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResult&)>;
    static constexpr double kDefaultTimeoutSeconds = 5;

    static HttpClient& Instance();
    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    void SetBaseUrl(const std::string& baseUrl);
    std::string BaseUrl() const;

    // Both may be called from any thread; the callback always runs on the main thread inside Update or Shutdown.
    // The time-out counts real seconds from the send.
    void Post(const std::string& url, const FormFields& fields, Callback callback,
              double timeoutSeconds = kDefaultTimeoutSeconds);
    void Get(const std::string& url, Callback callback, double timeoutSeconds = kDefaultTimeoutSeconds);

    // End of frame: starts every request queued so far.
    void FlushSends();
    // Once per frame, main thread: advances transfers and delivers finished ones.
    void Update();
    // Sends what is queued and waits at most maxWaitSeconds of real time for transfers in flight, delivering
    // their callbacks; transfers still running then are abandoned with a failure.
    void Shutdown(double maxWaitSeconds = 2);

    size_t InFlight() const;

private:
    struct Request;
    struct Transfer;

    void Enqueue(std::unique_ptr<Request> request);
    std::string Resolve(const std::string& url) const;
    void Start(std::unique_ptr<Request> request);
    void Fail(std::unique_ptr<Request> request, const std::string& error);
    void Pump();
    void DeliverFinished();
    void AbandonAll(const std::string& error);

    mutable std::mutex mutex_;  // guards baseUrl_ and queued_
    std::string baseUrl_;
    std::deque<std::unique_ptr<Request>> queued_;
    std::deque<std::unique_ptr<Request>> sending_;  // main thread: the batch FlushSends starts

    void* multi_ = nullptr;                               // CURLM*
    std::map<void*, std::unique_ptr<Transfer>> running_;  // by CURL*
    std::vector<std::pair<Callback, HttpResult>> finished_;
    std::vector<std::pair<Callback, HttpResult>> delivering_;  // emptied, kept for its room
};

}  // namespace eng
