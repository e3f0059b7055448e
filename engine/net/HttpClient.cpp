/*
 * Runs HTTP requests through curl without blocking the frame. Post and Get fill a record and queue
 * it; FlushSends starts a transfer for each queued record, Pump advances the transfers and moves
 * ended requests to finished_, and DeliverFinished calls back and returns the records to the
 * spares. Requests that fail before they start also go through finished_, so a callback never runs
 * inside Post or Get. The transfers and finished_ are used without the lock, so FlushSends, Update
 * and Shutdown must stay on one thread.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <exception>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/net/UrlEncoding.h"

namespace eng {

// Has one owner at a time: it moves from the spares to the queue, into a transfer, to finished_
// and back to the spares.
struct HttpClient::Request {
    bool post = false;
    std::string url;
    std::string body;
    double timeoutSeconds = kDefaultTimeoutSeconds;
    Callback callback;
    HttpResult result;  // the outcome, written when the request ends
};

// One transfer's curl handle and texts; kept for the next request once it ends (the handle is reset then).
struct HttpClient::Transfer {
    std::unique_ptr<Request> request;
    std::string url;  // resolved; curl keeps a pointer to it
    CURL* easy = nullptr;
    // curl gets the addresses of this text and of errorText. running_ holds transfers by pointer,
    // so both stay in place when the vector grows or erases.
    std::string reply;
    char errorText[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
    }
};

namespace {

constexpr size_t kKeptRequests = 8;
constexpr size_t kUrlRoom = 256;
constexpr size_t kBodyRoom = 4096;  // room for a progress report of a full park
constexpr size_t kReplyRoom = 1024;

CURLM* Multi(void* multi) {
    return static_cast<CURLM*>(multi);
}

// curl calls this for each piece of the reply. Returning any other count than the one received
// would make curl abort the transfer.
size_t AppendReply(char* data, size_t size, size_t count, void* user) {
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}

bool IsAbsolute(const std::string& url) {
    return url.find("://") != std::string::npos;
}

// Settles the slash at the joint: "a/" with "/b", "a" with "b" and "a" with "/b" all give "a/b".
// An empty path leaves the base as it is.
void AppendJoined(const std::string& base, const std::string& path, std::string& out) {
    out.append(base);
    if (path.empty()) return;
    const bool baseSlash = !base.empty() && base.back() == '/';
    const bool pathSlash = path.front() == '/';
    if (baseSlash && pathSlash) {
        // The 1 is a start position in path, not a length: it skips the path's own slash.
        out.append(path, 1);
        return;
    }
    if (!baseSlash && !pathSlash) out += '/';
    out.append(path);
}

// Every field of `result` is written: a kept record carries nothing of its last request.
void WriteResult(CURLcode code, CURL* easy, const std::string& reply, const char* errorText, HttpResult& result) {
    result.success = false;
    result.status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &result.status);
    result.body.assign(reply);
    result.error.clear();
    // A transfer error comes before the status: a time-out midway through a 200 reply is a
    // failure, with the status and the partial body kept.
    if (code != CURLE_OK) {
        // The buffer is empty when curl had no details to give; the general text for the code
        // stands in.
        result.error.assign(*errorText ? errorText : curl_easy_strerror(code));
    } else if (result.status >= 400) {
        // A 64-bit long takes at most 20 characters with its sign, so to_chars cannot run out of
        // room.
        char digits[24];
        const auto written = std::to_chars(digits, digits + sizeof digits, result.status);
        result.error.assign("HTTP ").append(digits, written.ptr);
    } else {
        result.success = true;
    }
}

}  // namespace

HttpClient& HttpClient::Instance() {
    return SingletonInstance<HttpClient>();
}

HttpClient::HttpClient() {
    static std::once_flag globalInit;
    // curl's global set-up belongs before its other calls and is needed once per process, however
    // many clients are made.
    std::call_once(globalInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    multi_ = curl_multi_init();
    // No "Expect: 100-continue": some servers never answer it and the body would wait a second.
    curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/x-www-form-urlencoded");
    // A header name with nothing after the colon makes curl leave out the one it would add itself.
    // curl does not copy the list, so it has to outlive the posts that use it.
    postHeaders_ = curl_slist_append(headers, "Expect:");
    // Room for the requests a game has under way together, so the first time they overlap makes nothing.
    spareRequests_.reserve(kKeptRequests);
    while (spareRequests_.size() < kKeptRequests) spareRequests_.push_back(MakeRequest());
    spareTransfers_.reserve(kKeptRequests);
    running_.reserve(kKeptRequests);
    finished_.reserve(kKeptRequests);
    delivering_.reserve(kKeptRequests);
}

// Handles leave the multi handle before they are cleaned up, and the header list is freed last
// because post handles refer to it. Requests still held here are dropped without a callback.
HttpClient::~HttpClient() {
    for (auto& transfer : running_) curl_multi_remove_handle(Multi(multi_), transfer->easy);
    running_.clear();
    spareTransfers_.clear();
    curl_multi_cleanup(Multi(multi_));
    curl_slist_free_all(static_cast<curl_slist*>(postHeaders_));
}

void HttpClient::SetBaseUrl(const std::string& baseUrl) {
    std::lock_guard<std::mutex> lock(mutex_);
    baseUrl_ = baseUrl;
}

std::string HttpClient::BaseUrl() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return baseUrl_;
}

// A record with room for an address, a body, a reply and an error text (a transfer's error is at most
// CURL_ERROR_SIZE), so that neither a request nor its outcome grows it.
std::unique_ptr<HttpClient::Request> HttpClient::MakeRequest() {
    auto request = std::make_unique<Request>();
    request->url.reserve(kUrlRoom);
    request->body.reserve(kBodyRoom);
    request->result.body.reserve(kReplyRoom);
    request->result.error.reserve(CURL_ERROR_SIZE);
    return request;
}

// Only the take from the spares needs the lock; after that the record has a single owner. The old
// result can stay, since both WriteResult and Fail overwrite every field of it.
std::unique_ptr<HttpClient::Request> HttpClient::TakeRequest(bool post, const std::string& url, Callback callback,
                                                             double timeoutSeconds) {
    std::unique_ptr<Request> request;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!spareRequests_.empty()) {
            request = std::move(spareRequests_.back());
            spareRequests_.pop_back();
        }
    }
    if (!request) request = MakeRequest();
    request->post = post;
    request->url.assign(url);
    request->body.clear();
    request->timeoutSeconds = timeoutSeconds;
    request->callback = std::move(callback);
    return request;
}

void HttpClient::GiveBack(std::unique_ptr<Request> request) {
    // Frees what the callback captured now instead of at the record's next use. It happens before
    // the lock because a captured object's destructor might send a request, which locks the same
    // mutex.
    request->callback = nullptr;
    std::lock_guard<std::mutex> lock(mutex_);
    spareRequests_.push_back(std::move(request));
}

void HttpClient::Post(const std::string& url, const FormFields& fields, Callback callback, double timeoutSeconds) {
    auto request = TakeRequest(true, url, std::move(callback), timeoutSeconds);
    UrlEncoding::AppendForm(fields, request->body);
    Enqueue(std::move(request));
}

void HttpClient::Get(const std::string& url, Callback callback, double timeoutSeconds) {
    Enqueue(TakeRequest(false, url, std::move(callback), timeoutSeconds));
}

void HttpClient::Enqueue(std::unique_ptr<Request> request) {
    std::lock_guard<std::mutex> lock(mutex_);
    queued_.push_back(std::move(request));
}

// The base is read when a request starts, not when it is queued, so a base set in between still
// applies.
bool HttpClient::ResolveInto(const std::string& url, std::string& out) const {
    out.clear();
    if (IsAbsolute(url)) {
        out.assign(url);
        return true;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    if (baseUrl_.empty()) return false;
    AppendJoined(baseUrl_, url, out);
    return true;
}

void HttpClient::FlushSends() {
    {
        // The two queues trade places; both are kept, so a frame with nothing to send allocates nothing.
        std::lock_guard<std::mutex> lock(mutex_);
        sending_.swap(queued_);
    }
    // Runs outside the lock because Start reaches ResolveInto, which may lock mutex_ itself.
    for (auto& request : sending_) Start(std::move(request));
    sending_.clear();
    // Gets the new transfers going in this frame instead of at the next Update.
    if (!running_.empty()) Pump();
}

std::unique_ptr<HttpClient::Transfer> HttpClient::TakeTransfer() {
    if (spareTransfers_.empty()) return std::make_unique<Transfer>();
    std::unique_ptr<Transfer> transfer = std::move(spareTransfers_.back());
    spareTransfers_.pop_back();
    return transfer;
}

// Turns a request into a running transfer or a finished failure. Each failing path returns the
// transfer to the spares and passes the request to Fail, so its callback still gets an answer.
void HttpClient::Start(std::unique_ptr<Request> request) {
    std::unique_ptr<Transfer> transfer = TakeTransfer();
    if (!ResolveInto(request->url, transfer->url)) {
        spareTransfers_.push_back(std::move(transfer));
        noEndpointLine_.assign("http: no back-end endpoint is set; request to \"").append(request->url).append(
            "\" not sent");
        Log::Warning(noEndpointLine_);
        Fail(std::move(request), "no back-end endpoint set");
        return;
    }
    // Clears the last request's options; otherwise a GET on a handle that last posted would still
    // carry the post settings.
    if (transfer->easy)
        curl_easy_reset(transfer->easy);
    else
        transfer->easy = curl_easy_init();
    CURL* easy = transfer->easy;
    if (!easy) {
        spareTransfers_.push_back(std::move(transfer));
        Fail(std::move(request), "could not create a transfer");
        return;
    }
    // A spare transfer still holds the texts of its last use.
    transfer->reply.clear();
    transfer->errorText[0] = '\0';
    curl_easy_setopt(easy, CURLOPT_URL, transfer->url.c_str());
    // Keeps curl from using signals for time-outs, which does not suit a program with several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Seconds become whole milliseconds, 2.5 giving 2500. curl takes 0 as no limit.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request->timeoutSeconds * 1000));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendReply);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer->reply);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
    if (request->post) {
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, static_cast<curl_slist*>(postHeaders_));
        // curl does not copy the body, so the request must live as long as the transfer. Moving
        // its unique_ptr into the transfer below leaves the body where it is.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request->body.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request->body.c_str());
    }
    transfer->request = std::move(request);
    if (curl_multi_add_handle(Multi(multi_), easy) != CURLM_OK) {
        Fail(std::move(transfer->request), "could not start the transfer");
        spareTransfers_.push_back(std::move(transfer));
        return;
    }
    running_.push_back(std::move(transfer));
}

// Records an outcome without a reply; the callback waits for DeliverFinished.
void HttpClient::Fail(std::unique_ptr<Request> request, const char* error) {
    HttpResult& result = request->result;
    result.success = false;
    result.status = 0;
    result.body.clear();
    result.error.assign(error);
    finished_.push_back(std::move(request));
}

// Advances the transfers as far as they can go without waiting, then collects those that ended.
void HttpClient::Pump() {
    int stillRunning = 0;
    curl_multi_perform(Multi(multi_), &stillRunning);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(Multi(multi_), &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        CURL* easy = msg->easy_handle;
        auto it = std::find_if(running_.begin(), running_.end(),
                               [easy](const std::unique_ptr<Transfer>& t) { return t->easy == easy; });
        if (it == running_.end()) continue;
        Transfer& transfer = **it;
        // Read before the handle is removed, because removal invalidates the data msg points to.
        // That is also why easy was copied out of it.
        WriteResult(msg->data.result, easy, transfer.reply, transfer.errorText, transfer.request->result);
        finished_.push_back(std::move(transfer.request));
        curl_multi_remove_handle(Multi(multi_), easy);
        // The handle stays with the transfer for reuse. The slot left in running_ is null, so the
        // erase destroys nothing.
        spareTransfers_.push_back(std::move(*it));
        running_.erase(it);
    }
}

void HttpClient::DeliverFinished() {
    if (finished_.empty()) return;
    // A callback may send again; what finishes meanwhile waits in finished_ for the next delivery.
    std::vector<std::unique_ptr<Request>> batch;
    batch.swap(finished_);
    finished_.swap(delivering_);  // the last delivery's room
    for (auto& request : batch) {
        if (request->callback) {
            // Exceptions stop here, so one failing callback does not keep the rest of the batch
            // from being delivered.
            try {
                request->callback(request->result);
            } catch (const std::exception& e) {
                Log::Exception(std::string("http callback: ") + e.what());
            } catch (...) {
                Log::Exception("http callback: unknown exception");
            }
        }
        // Only after the callback, which reads the result inside this record. A reference kept
        // longer would later show another request's outcome.
        GiveBack(std::move(request));
    }
    batch.clear();
    delivering_.swap(batch);
}

void HttpClient::Update() {
    // Pumping first lets transfers that end now call back in this same Update.
    if (!running_.empty()) Pump();
    DeliverFinished();
}

void HttpClient::Shutdown(double maxWaitSeconds) {
    FlushSends();
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(maxWaitSeconds);
    while (!running_.empty() && std::chrono::steady_clock::now() < deadline) {
        // Sleeps until a socket has activity or 20 ms pass, so the loop does not spin and still
        // checks the deadline often.
        curl_multi_poll(Multi(multi_), nullptr, 0, 20, nullptr);
        Pump();
    }
    // Abandoned requests become finished failures first, so the delivery below calls them back
    // too. Whatever those callbacks send is queued but not started here.
    AbandonAll("abandoned at shutdown");
    DeliverFinished();
}

void HttpClient::AbandonAll(const char* error) {
    for (auto& transfer : running_) {
        // Once removed, curl no longer touches the transfer's texts or the request's body, so both
        // can be handed on.
        curl_multi_remove_handle(Multi(multi_), transfer->easy);
        Fail(std::move(transfer->request), error);
        spareTransfers_.push_back(std::move(transfer));
    }
    running_.clear();
}

// Counts started transfers only, not requests still queued or waiting for delivery.
size_t HttpClient::InFlight() const {
    return running_.size();
}

}  // namespace eng
