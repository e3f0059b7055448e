/*
 * Builds the success and failure answers. The key variants wrap their key in a ResultMessage and
 * go through GetFail or GetSucc, so making an answer looks up no text.
 */
#include "game/core/records/DataHandlerCallResult.h"

namespace game {

DataHandlerCallResult DataHandlerCallResult::GetFail(ResultMessage msg, CallResultEnum code1) {
    return {false, std::move(msg), code1};
}

DataHandlerCallResult DataHandlerCallResult::GetSucc(std::optional<ResultMessage> msg) {
    // The given message is moved out of the optional, which is this function's own copy.
    return {true, msg ? std::move(*msg) : ResultMessage::OfToastKey("showToast_Success"), CallResultEnum::None};
}

DataHandlerCallResult DataHandlerCallResult::FailWithKey(const std::string& key, CallResultEnum code1) {
    return GetFail(ResultMessage::OfToastKey(key), code1);
}

DataHandlerCallResult DataHandlerCallResult::SuccWithKey(const std::string& key) {
    return GetSucc(ResultMessage::OfToastKey(key));
}

}  // namespace game
