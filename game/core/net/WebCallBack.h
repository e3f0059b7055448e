#pragma once
#include <functional>
#include <string>

#include "game/core/net/BaseResult.h"

namespace game {

// What a caller of HttpMgr::Post hands in: starts with no action set; the caller sets the ones it wants.
// The client never calls error; it is there for callers that set it.
template <class T>
struct WebCallBack {
    std::function<void(const BaseResult<T>&)> sucess;
    std::function<void(int code, const std::string& msg)> fail;
    std::function<void(int code, const std::string& msg)> error;

    void OnSucess(const BaseResult<T>& result) const {
        if (sucess) sucess(result);
    }
    void OnFail(int code, const std::string& msg) const {
        if (fail) fail(code, msg);
    }
    void OnError(int code, const std::string& msg) const {
        if (error) error(code, msg);
    }
};

}  // namespace game
