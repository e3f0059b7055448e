#pragma once
#include "game/state/handlers/IFormPoster.h"

namespace game {

// Form posts through the engine's HTTP client: sent at the end of the frame with a 5-second time-out and no extra
// headers, the outcome delivered on the main thread in a later frame. Nothing is retried.
class EngineFormPoster : public IFormPoster {
public:
    static constexpr double TIMEOUT_SECONDS = 5;

    void Post(const std::string& url, const FormFields& fields, Callback callback) override;

    // A reply text as the back end's {code, msg, data}; -1 and "Request result is null" when it is not one.
    static Outcome DecodeReply(const std::string& text);
};

}  // namespace game
