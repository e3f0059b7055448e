#include "game/core/records/DataHandlerCallResult.h"

#include "game/core/localisation/ToastText.h"

namespace game {

DataHandlerCallResult DataHandlerCallResult::GetFail(std::string msg, CallResultEnum code1) {
    return {false, std::move(msg), code1};
}

DataHandlerCallResult DataHandlerCallResult::GetSucc(std::optional<std::string> msg) {
    return {true, msg ? std::move(*msg) : ToastText::Get("showToast_Success"), CallResultEnum::None};
}

DataHandlerCallResult DataHandlerCallResult::FailWithKey(const std::string& key, CallResultEnum code1) {
    return GetFail(ToastText::Get(key), code1);
}

}  // namespace game
