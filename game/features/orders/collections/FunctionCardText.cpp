/*
 * Picks the number a card shows by its kind, effectiveMultiple for the guest card and
 * effectiveTime for the coin card, and puts it into the localised name. A coin card with
 * effectiveTime 30 passes "30" to its name's text.
 */
#include "game/features/orders/collections/FunctionCardText.h"

#include "game/core/localisation/LocalizationMgr.h"

namespace game {

std::optional<std::string> FunctionCardText::EffectValue(const FunctionCardDTO& card) {
    switch (card.functionCardConfig.typeId) {
        case FunctionCardTypeId::GetGuestCard:
            return std::to_string(card.functionCardConfig.effectiveMultiple);
        case FunctionCardTypeId::CoinCard:
            return std::to_string(card.functionCardConfig.effectiveTime);
        default:
            return std::nullopt;
    }
}

std::string FunctionCardText::Name(const FunctionCardDTO& card) {
    if (auto value = EffectValue(card)) return LocalizationMgr::GetText(card.itemConfig.name, {*value});
    return LocalizationMgr::GetText(card.itemConfig.name);
}

}  // namespace game
