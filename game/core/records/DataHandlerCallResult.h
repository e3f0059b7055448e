#pragma once
#include <optional>
#include <string>

#include "game/core/records/CallResultEnum.h"

namespace game {

// The answer of every state-changing data operation; callers show msg as a toast.
class DataHandlerCallResult {
public:
    bool result = false;
    std::string msg;
    CallResultEnum code = CallResultEnum::None;

    DataHandlerCallResult() = default;
    DataHandlerCallResult(bool result_, std::string msg_, CallResultEnum code_)
        : result(result_), msg(std::move(msg_)), code(code_) {}

    static DataHandlerCallResult GetFail(std::string msg, CallResultEnum code1 = CallResultEnum::None);
    // Without a message the success carries the localised "showToast_Success".
    static DataHandlerCallResult GetSucc(std::optional<std::string> msg = std::nullopt);
    // A failure with the localised text of a toast key.
    static DataHandlerCallResult FailWithKey(const std::string& key, CallResultEnum code1 = CallResultEnum::None);

    bool IsResNotEnough() const { return !result && code == CallResultEnum::ResNotEnough; }
};

}  // namespace game
