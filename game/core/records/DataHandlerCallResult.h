#pragma once
#include <optional>
#include <string>

#include "game/core/records/CallResultEnum.h"
#include "game/core/records/ResultMessage.h"

namespace game {

// The answer of every state-changing data operation; callers show msg as a toast.
class DataHandlerCallResult {
public:
    bool result = false;
    ResultMessage msg;
    CallResultEnum code = CallResultEnum::None;

    DataHandlerCallResult() = default;
    DataHandlerCallResult(bool result_, ResultMessage msg_, CallResultEnum code_)
        : result(result_), msg(std::move(msg_)), code(code_) {}

    static DataHandlerCallResult GetFail(ResultMessage msg, CallResultEnum code1 = CallResultEnum::None);
    // Without a message the success carries the localised "showToast_Success", looked up when it is read.
    static DataHandlerCallResult GetSucc(std::optional<ResultMessage> msg = std::nullopt);
    // A failure or a success with the localised text of a toast key, looked up when it is read.
    static DataHandlerCallResult FailWithKey(const std::string& key, CallResultEnum code1 = CallResultEnum::None);
    static DataHandlerCallResult SuccWithKey(const std::string& key);

    bool IsResNotEnough() const { return !result && code == CallResultEnum::ResNotEnough; }
};

}  // namespace game
