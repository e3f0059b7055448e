#pragma once
#include <optional>

#include "game/core/config/ItemConfig.h"
#include "game/core/config/SnowSculptureConfig.h"
#include "game/core/config/SnowSculptureLevelConfig.h"

namespace game {

// A snapshot of one snow sculpture for windows, effects and other handlers; later changes of the saved entry do
// not reach it.
class SnowSculptureDto {
public:
    int id = 0;
    std::optional<SnowSculptureConfig> sculptureConfig;
    bool isUnlocked = false;
    bool isNew = false;
    int level = 0;
    int nowExp = 0;
    std::optional<SnowSculptureLevelConfig> snowSculptureNowLevelConfig;
    // Absent at the last configured level.
    std::optional<SnowSculptureLevelConfig> snowSculptureNextLevelConfig;
    std::optional<ItemConfig> snowSculptureItemConfig;
};

}  // namespace game
