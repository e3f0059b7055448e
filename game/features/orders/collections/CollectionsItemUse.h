#pragma once
#include "game/state/handlers/IItemUseHandlers.h"

namespace game {

// The inventory's use of function cards and snow sculptures, handed to their collection handlers.
class CollectionsItemUse : public IItemUseHandlers {
public:
    DataHandlerCallResult TryUseFunctionCard(const BigNumItemData& item) override;
    DataHandlerCallResult TryUseSnowSculpture(const BigNumItemData& item,
                                              std::optional<std::vector<BigNumItemData>>& got) override;
};

}  // namespace game
