/*
 * Looks a placement's name up in a table expanded from the enum's own list, so order and numbering
 * agree.
 */
#include "game/services/AdBtnPosEnum.h"

#include "game/services/EnumNames.h"

namespace game {

std::string AdBtnPosName(AdBtnPosEnum value) {
    static constexpr const char* names[] = {AD_BTN_POS_VALUES(SNOWFIELD_ENUM_NAME)};
    return EnumName(names, static_cast<int>(value));
}

}  // namespace game
