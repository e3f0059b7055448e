#pragma once

namespace game {

// Puts the collections in place before the saved state loads: their handlers get the park record at the park's
// start-up, the inventory hands used cards and sculptures to them, the economy reads the sculptures on show, and
// the shown list follows new sculptures and the pedestals. Once per boot, before MainDataHandler::Init.
class CollectionsFeature {
public:
    static void Install();

private:
    static void FollowShownSculptures();
};

}  // namespace game
