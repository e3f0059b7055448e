#pragma once
#include <optional>
#include <string>
#include <vector>

#include "game/core/records/BigNumItemData.h"

namespace game {

// The answer of using an item: what the use gave back, if anything.
class UseItemResult {
public:
    bool result = false;
    std::string msg;
    std::optional<std::vector<BigNumItemData>> getItemAfterResolve;

    static UseItemResult GetSucc(std::optional<std::vector<BigNumItemData>> got) {
        return {true, "使用物品成功", std::move(got)};
    }
    static UseItemResult GetFail(std::string message) { return {false, std::move(message), std::nullopt}; }
};

}  // namespace game
