/*
 * Finds a step's event name by using its number as index into a table built from the enum's own
 * list.
 */
#include "game/services/TutorialAnalysisKeyEnum.h"

#include "game/services/EnumNames.h"

namespace game {

std::string TutorialAnalysisKeyName(TutorialAnalysisKeyEnum value) {
    static constexpr const char* names[] = {TUTORIAL_ANALYSIS_KEYS(SNOWFIELD_ENUM_NAME)};
    return EnumName(names, static_cast<int>(value));
}

}  // namespace game
