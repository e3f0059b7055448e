#pragma once
#include <memory>

#include "game/state/rules/IEconomySources.h"

namespace game {

// Where the economy rules find the scene and the collection. Until the park scene installs its own, the capacity
// is the park-wide property and no sculpture is on show.
class EconomySources {
public:
    static const IEconomySources& Get();
    // Null goes back to the default.
    static void Set(std::shared_ptr<IEconomySources> sources);
};

}  // namespace game
