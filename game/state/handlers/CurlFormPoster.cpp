/*
 * Posts forms through libcurl, with one thread for each call. Post encodes the fields on the
 * caller's thread; the worker then runs the blocking Send, which decodes the reply, and queues the
 * outcome for the main thread. The threads collect in workers_ under mutex_ and are joined only by
 * the destructor.
 */
#include "game/state/handlers/CurlFormPoster.h"

#include <curl/curl.h>

#include <optional>

#include "engine/core/MainThreadQueue.h"
#include "engine/data/Json.h"
#include "game/core/util/LogUtil.h"

namespace game {

namespace {

// The {code, msg, data} reply of every back-end operation; data is not read.
struct Reply {
    int code = 0;
    std::optional<std::string> msg;

    template <class V>
    void Reflect(V& v) {
        v("code", code);
        v("msg", msg);
    }
};

// libcurl calls this for each chunk received, and the data has no terminating zero. Returning any
// other count than the one given makes libcurl abort the transfer.
size_t Append(char* data, size_t size, size_t count, void* out) {
    static_cast<std::string*>(out)->append(data, size * count);
    return size * count;
}

}  // namespace

CurlFormPoster::CurlFormPoster() {
    static std::once_flag once;
    // The initialisation is process-wide, so it runs once however many posters are made.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

CurlFormPoster::~CurlFormPoster() {
    std::lock_guard lock(mutex_);
    // Destroying a joinable std::thread would terminate the program, so this waits for requests
    // still running.
    for (auto& worker : workers_) worker.join();
}

void CurlFormPoster::Post(const std::string& url, const FormFields& fields, Callback callback) {
    LogUtil::Log("Post url=" + url);
    std::string body = EncodeForm(fields);
    std::lock_guard lock(mutex_);
    // The worker owns copies of its data and doesn't capture this, because the caller's references
    // may be gone before it runs.
    workers_.emplace_back([url, body = std::move(body), callback = std::move(callback)] {
        Outcome outcome = Send(url, body);
        eng::MainThreadQueue::Post([outcome, callback] {
            if (callback) callback(outcome);
        });
    });
}

// Keys and values are escaped separately, so their own '&' or '=' can't split a field: a → "x y"
// and b → "1&2" become "a=x%20y&b=1%262".
std::string CurlFormPoster::EncodeForm(const FormFields& fields) {
    std::string body;
    for (const auto& [key, value] : fields) {
        char* k = curl_easy_escape(nullptr, key.c_str(), static_cast<int>(key.size()));
        char* v = curl_easy_escape(nullptr, value.c_str(), static_cast<int>(value.size()));
        if (!body.empty()) body += '&';
        body += std::string(k ? k : "") + "=" + (v ? v : "");
        curl_free(k);
        curl_free(v);
    }
    return body;
}

IFormPoster::Outcome CurlFormPoster::Send(const std::string& url, const std::string& body) {
    if (url.empty()) return {false, 0, "no back-end endpoint set"};
    CURL* curl = curl_easy_init();
    if (!curl) return {false, 0, "cannot start a request"};
    std::string reply;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    // libcurl keeps this pointer without copying, so body must outlive the perform call.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.c_str());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, TIMEOUT_SECONDS);
    // Keeps libcurl from using signals for time-outs, which don't work reliably with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reply);
    CURLcode rc = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);
    // By default libcurl counts an HTTP error page as a completed transfer, so the status needs
    // its own check; 404 gives "HTTP 404" with code 404.
    if (rc != CURLE_OK || status >= 400) {
        std::string error = rc != CURLE_OK ? curl_easy_strerror(rc) : "HTTP " + std::to_string(status);
        LogUtil::LogWarn("Request fail, url=" + url + ", error=" + error);
        return {false, static_cast<int>(status), error};
    }
    LogUtil::Log("Request success, Response=" + reply);
    return DecodeReply(reply);
}

// True means only that the reply was decoded; a refusal by the back end still arrives as true with
// its own code. Empty or undecodable text gives -1.
IFormPoster::Outcome CurlFormPoster::DecodeReply(const std::string& text) {
    std::optional<Reply> reply = text.empty() ? std::nullopt : eng::FromJson<Reply>(text);
    if (!reply) return {false, -1, "Request result is null"};
    return {true, reply->code, reply->msg.value_or("")};
}

}  // namespace game
