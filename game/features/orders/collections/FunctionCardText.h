#pragma once
#include <optional>
#include <string>

#include "game/features/orders/collections/FunctionCardDTO.h"

namespace game {

// The texts a card shows: the guest card names its number of guests and the coin card its minutes of income, both
// in the placeholder of the card's name and description.
class FunctionCardText {
public:
    // The number a card of an acting kind shows; none for the other kinds.
    static std::optional<std::string> EffectValue(const FunctionCardDTO& card);
    // The localised name, its placeholder filled with the effect value where the kind has one.
    static std::string Name(const FunctionCardDTO& card);
};

}  // namespace game
