#pragma once
#include "game/core/net/HttpNoResponseData.h"
#include "game/core/net/WebCallBack.h"
#include "game/state/handlers/IFormPoster.h"

namespace game {

// The data handlers' posts through the game's HttpMgr (end-of-frame send, 5-second time-out, outcome on the main
// thread in a later frame; nothing is retried).
class EngineFormPoster : public IFormPoster {
public:
    void Post(const std::string& url, const FormFields& fields, Callback callback) override;
    // The reply's actions that tell the handler's callback the outcome.
    static WebCallBack<HttpNoResponseData> Translate(Callback callback);
};

}  // namespace game
