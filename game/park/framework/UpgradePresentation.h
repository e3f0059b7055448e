#pragma once
#include <optional>

#include "engine/core/Vector.h"

namespace game {

// Where an upgrade presentation plays: the object of the park object's camera focus row. Nothing, with an error
// line naming the id, without a row.
class UpgradePresentation {
public:
    static std::optional<eng::Vector3> FocusPosition(int parkObjId);
    static constexpr const char* kCompleteLog = "设施升级特效播放完毕";
};

}  // namespace game
