/*
 * Looks up names in a table generated from the enumeration's own list, so both keep the same
 * order.
 */
#include "game/services/HuntResultEnum.h"

#include "game/services/EnumNames.h"

namespace game {

std::string HuntResultName(HuntResultEnum value) {
    static constexpr const char* names[] = {HUNT_RESULT_VALUES(SNOWFIELD_ENUM_NAME)};
    return EnumName(names, static_cast<int>(value));
}

}  // namespace game
