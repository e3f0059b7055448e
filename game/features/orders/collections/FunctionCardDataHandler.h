#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "game/core/records/DataHandlerCallResult.h"
#include "game/features/orders/collections/FunctionCardDTO.h"
#include "game/state/records/GamePlayStorageModel.h"

namespace game {

// The function cards: the list of card records, a card's use (a guest burst or minutes of income as coins) and
// whether the player ever had and ever used one. The state only moves forward.
class FunctionCardDataHandler {
public:
    static FunctionCardDataHandler& Instance();

    void Init(std::shared_ptr<GamePlayStorageModel> storage);
    void OnGetFunctionCard(int itemId);
    FunctionCardUseConditionEnum GetFunctionCardUseCondition() const;

    std::vector<FunctionCardDTO> GetAllFunctionCardDTOs(bool onlyHave);
    std::optional<FunctionCardDTO> GetFunctionCardDTOById(int functionCardItemId) const;
    // Takes one card, applies it, marks the state Used and saves once; kinds without an effect are refused and
    // nothing is spent.
    DataHandlerCallResult TryUseFunctionCard(const BigNumItemData& item);
    int GetFuncCardEffectiveMultiple(int itemId) const;
    int GetFuncCardEffectiveTime(int itemId) const;

    static bool HasEffect(FunctionCardTypeId type);

private:
    void SetUsed();

    std::vector<FunctionCardDTO> _functionCardDtoList;
    std::shared_ptr<GamePlayStorageModel> _storage;
};

}  // namespace game
