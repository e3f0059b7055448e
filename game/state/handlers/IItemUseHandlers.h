#pragma once
#include <optional>
#include <vector>

#include "game/state/records/BigNumItemData.h"
#include "game/state/records/DataHandlerCallResult.h"

namespace game {

// The handlers that apply a used function card or snow sculpture (the collections install them).
class IItemUseHandlers {
public:
    virtual ~IItemUseHandlers() = default;
    virtual DataHandlerCallResult TryUseFunctionCard(const BigNumItemData& item) = 0;
    // got: the coins a surplus turned into, if any.
    virtual DataHandlerCallResult TryUseSnowSculpture(const BigNumItemData& item,
                                                      std::optional<std::vector<BigNumItemData>>& got) = 0;
};

}  // namespace game
