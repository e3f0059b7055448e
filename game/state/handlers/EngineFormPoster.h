#pragma once
#include <memory>
#include <vector>

#include "game/core/net/HttpNoResponseData.h"
#include "game/core/net/WebCallBack.h"
#include "game/state/handlers/IFormPoster.h"

namespace game {

class FormReplyRelay;

// The data handlers' posts through the game's transport with HttpMgr's decoding and time-out (end-of-frame send,
// 5-second time-out, outcome on the main thread in a later frame; nothing is retried). The relays that carry the
// outcomes back are kept and reused, so a periodic post makes none.
class EngineFormPoster : public IFormPoster {
public:
    EngineFormPoster();
    ~EngineFormPoster() override;

    void Post(const std::string& url, const FormFields& fields, Callback callback) override;
    // The reply's actions that tell the handler's callback the outcome.
    static WebCallBack<HttpNoResponseData> Translate(Callback callback);

private:
    std::vector<std::shared_ptr<FormReplyRelay>> relays_;
};

}  // namespace game
