#pragma once
#include <deque>
#include <functional>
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
// Request records and transfers (with their curl handles) are kept after use and taken again by the next request,
// so a request's body, address and outcome are written into text that keeps its room.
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

    static std::unique_ptr<Request> MakeRequest();
    std::unique_ptr<Request> TakeRequest(bool post, const std::string& url, Callback callback,
                                         double timeoutSeconds);
    void GiveBack(std::unique_ptr<Request> request);
    void Enqueue(std::unique_ptr<Request> request);
    // The address to send to in `out`; false when the URL is relative and no base is set.
    bool ResolveInto(const std::string& url, std::string& out) const;
    std::unique_ptr<Transfer> TakeTransfer();
    void Start(std::unique_ptr<Request> request);
    void Fail(std::unique_ptr<Request> request, const char* error);
    void Pump();
    void DeliverFinished();
    void AbandonAll(const char* error);

    mutable std::mutex mutex_;  // guards baseUrl_, queued_ and spareRequests_
    std::string baseUrl_;
    std::deque<std::unique_ptr<Request>> queued_;
    std::deque<std::unique_ptr<Request>> sending_;  // main thread: the batch FlushSends starts
    std::vector<std::unique_ptr<Request>> spareRequests_;

    void* multi_ = nullptr;     // CURLM*
    void* postHeaders_ = nullptr;  // curl_slist*, the same for every post
    std::vector<std::unique_ptr<Transfer>> running_;
    std::vector<std::unique_ptr<Transfer>> spareTransfers_;
    std::vector<std::unique_ptr<Request>> finished_;    // each with its outcome
    std::vector<std::unique_ptr<Request>> delivering_;  // emptied, kept for its room
    std::string noEndpointLine_;
};

}  // namespace eng
