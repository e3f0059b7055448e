#pragma once
#include <mutex>
#include <thread>
#include <vector>

#include "game/state/handlers/IFormPoster.h"

namespace game {

// Sends each form post on a worker thread with a 5-second time-out and no extra headers, and hands the outcome to
// the main thread through the engine's main-thread queue. Never blocks the caller; nothing is retried.
class CurlFormPoster : public IFormPoster {
public:
    static constexpr long TIMEOUT_SECONDS = 5;

    CurlFormPoster();
    ~CurlFormPoster() override;
    void Post(const std::string& url, const FormFields& fields, Callback callback) override;

private:
    static std::string EncodeForm(const FormFields& fields);
    static Outcome Send(const std::string& url, const std::string& body);
    static Outcome DecodeReply(const std::string& text);

    std::mutex mutex_;
    std::vector<std::thread> workers_;
};

}  // namespace game
