#pragma once
#include <memory>
#include <optional>

#include "game/core/records/DataHandlerCallResult.h"
#include "game/features/orders/collections/TreasureChestDto.h"
#include "game/state/records/GamePlayStorageModel.h"

namespace game {

// The sculpture collection's chest: five levels, each opened once enough sculptures are unlocked, granting that
// level's awards; the fifth opening finishes it.
class TreasureChestDataHandler {
public:
    static TreasureChestDataHandler& Instance();

    void Init(std::shared_ptr<GamePlayStorageModel> storage);
    void TryBuildAllTreasureChestStorage();

    TreasureChestStorageModel* GetTreasureChestStorageModelById(TreasureChestIdEnum chestId);
    std::optional<TreasureChestDto> GetTreasureChestDtoById(TreasureChestIdEnum chestId);
    bool IsTreasureChestMaxLevel(TreasureChestIdEnum chestId);
    bool IsOpenedLastChest(TreasureChestIdEnum chestId);
    DataHandlerCallResult TryOpenChest(TreasureChestIdEnum chestId);
    // Developer reset: the first entry goes back to level 1, not opened (no save).
    void DefaultChest();

    // The rule of the chest's dot: the chest exists, its last level is not opened and the unlocked sculptures
    // reach the condition of its current level.
    bool ShouldShowCanOpenChestRedPoint();

private:
    static void Grant(const BigNumItemData& award);

    std::shared_ptr<GamePlayStorageModel> _storage;
};

}  // namespace game
