/*
 * Passes the inventory's requests to use a function card or a snow sculpture on to the singleton
 * handler of that collection. It keeps no state and returns the handler's result unchanged, so
 * checks, spending and saving belong to the handlers.
 */
#include "game/features/orders/collections/CollectionsItemUse.h"

#include "game/features/orders/collections/FunctionCardDataHandler.h"
#include "game/features/orders/collections/SnowSculptureDataHandler.h"

namespace game {

DataHandlerCallResult CollectionsItemUse::TryUseFunctionCard(const BigNumItemData& item) {
    return FunctionCardDataHandler::Instance().TryUseFunctionCard(item);
}

// `got` is handed through by reference, so whatever the sculpture handler puts in it reaches the
// caller directly.
DataHandlerCallResult CollectionsItemUse::TryUseSnowSculpture(const BigNumItemData& item,
                                                              std::optional<std::vector<BigNumItemData>>& got) {
    return SnowSculptureDataHandler::Instance().TryUseSnowSculpture(item, got);
}

}  // namespace game
