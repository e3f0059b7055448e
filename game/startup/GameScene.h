#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "game/core/util/ActionQueue.h"

namespace game {

// The root of the park scene. Opened without the boot scene it boots through scene "Init" first; otherwise it
// initialises the game managers in their fixed order, starts the music, runs the start-up action queue and tells
// the publisher SDK that the game has been entered.
class GameScene : public eng::Component {
public:
    static inline GameScene* instance = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void StartActionQueue();

private:
    void InitManagers();
    static void PlayMusic();

    // Its steps hold it only weakly, so the scene keeps it while it runs.
    std::shared_ptr<ActionQueue> actionQueue_;
};

}  // namespace game
