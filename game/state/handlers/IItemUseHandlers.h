#pragma once
#include <optional>
#include <vector>

#include "game/core/records/BigNumItemData.h"
#include "game/core/records/DataHandlerCallResult.h"

namespace game {

// The handlers that apply a used function card or snow sculpture (the collections install them).
class IItemUseHandlers {
public:
    virtual ~IItemUseHandlers() = default;
    // Takes the one card it uses itself, before the save that follows the use; a refusal takes nothing.
    virtual DataHandlerCallResult TryUseFunctionCard(const BigNumItemData& item) = 0;
    // got: the coins a surplus turned into, if any.
    virtual DataHandlerCallResult TryUseSnowSculpture(const BigNumItemData& item,
                                                      std::optional<std::vector<BigNumItemData>>& got) = 0;
};

}  // namespace game
