#include "game/state/handlers/EngineFormPoster.h"

#include <algorithm>

#include "game/core/net/HttpMgr.h"
#include "game/core/net/HttpNoResponseData.h"
#include "game/state/handlers/FormReplyRelay.h"

namespace game {

WebCallBack<HttpNoResponseData> EngineFormPoster::Translate(Callback callback) {
    WebCallBack<HttpNoResponseData> web;
    web.sucess = [callback](const BaseResult<HttpNoResponseData>& reply) {
        if (callback) callback({true, reply.code, reply.msg});
    };
    web.fail = [callback](int code, const std::string& msg) {
        if (callback) callback({false, code, msg});
    };
    return web;
}

namespace {

// Relays for the posts that can be under way together (login, both progress reports, with room), made with the
// poster so that the first time they overlap makes none.
constexpr size_t kKeptRelays = 4;

}  // namespace

EngineFormPoster::EngineFormPoster() {
    relays_.reserve(kKeptRelays);
    while (relays_.size() < kKeptRelays) relays_.push_back(std::make_shared<FormReplyRelay>());
}

EngineFormPoster::~EngineFormPoster() = default;

void EngineFormPoster::Post(const std::string& url, const FormFields& fields, Callback callback) {
    // A relay only this poster still holds has told its outcome (or will never be told one).
    auto free = std::find_if(relays_.begin(), relays_.end(), [](const auto& relay) { return relay.use_count() == 1; });
    if (free == relays_.end()) free = relays_.insert(relays_.end(), std::make_shared<FormReplyRelay>());
    (*free)->Arm(std::move(callback));
    HttpUtil::Post(url, fields, *free, HttpUtil::WEB_REQUEST_TIMEOUT);
}

}  // namespace game
