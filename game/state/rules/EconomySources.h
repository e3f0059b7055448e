#pragma once
#include <memory>

#include "game/state/rules/IEconomySources.h"
#include "game/state/rules/ISnowSculptureSources.h"

namespace game {

// Where the economy rules find the scene and the sculpture collection, each in its own slot. Until the park scene
// installs its own, the capacity is the park-wide property; until the collection installs its own, no sculpture is
// on show.
class EconomySources {
public:
    static const IEconomySources& Get();
    // Null goes back to the default.
    static void Set(std::shared_ptr<IEconomySources> sources);
    static const ISnowSculptureSources& GetSnowSculptures();
    // Null goes back to the default.
    static void SetSnowSculptures(std::shared_ptr<ISnowSculptureSources> sources);
};

}  // namespace game
