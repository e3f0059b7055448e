#include "game/state/handlers/EngineFormPoster.h"

#include "game/core/net/HttpMgr.h"
#include "game/core/net/HttpNoResponseData.h"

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

void EngineFormPoster::Post(const std::string& url, const FormFields& fields, Callback callback) {
    HttpMgr::Instance().Post<HttpNoResponseData>(url, fields, Translate(std::move(callback)));
}

}  // namespace game
