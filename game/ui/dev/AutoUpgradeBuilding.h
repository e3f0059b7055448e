#pragma once
#include "engine/core/GameObject.h"
#include "game/ui/dev/DevAutoPlayer.h"

namespace game {

// A developer's automatic player: fills the purse, then every 0.2 s upgrades a random building's cheapest
// property it can afford, logging each try.
class AutoUpgradeBuilding : public DevAutoPlayer {
public:
    static constexpr float kInterval = 0.2f;
    static inline AutoUpgradeBuilding* instance = nullptr;

    // Adds the player to `host` (the start-up manager's object); refused without the developer tools.
    static void Init(eng::GameObject& host);

    void Awake() override;
    void OnDestroy() override;

private:
    void Tick();
};

}  // namespace game
