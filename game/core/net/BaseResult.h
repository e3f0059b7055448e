#pragma once
#include <memory>
#include <string>

namespace game {

// The reply of every back-end operation: {code, msg, data}. A reply without data keeps data null.
template <class T>
struct BaseResult {
    static constexpr int SUCCESS_CODE = 0;

    int code = 0;
    std::string msg;
    std::shared_ptr<T> data;

    bool IsSuccess() const { return code == SUCCESS_CODE; }
    bool IsError() const { return code != SUCCESS_CODE; }
    bool ErrorOf(int errorCode) const { return code == errorCode; }
    const std::shared_ptr<T>& GetData() const { return data; }

    template <class V>
    void Reflect(V& v) {
        v("code", code);
        v("msg", msg);
        v("data", data);
    }
};

}  // namespace game
