#pragma once
#include <memory>
#include <string>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Component.h"

namespace game {

// The boot component of scene "Init". It configures the player, waits for the guest templates and the
// configuration texts, initialises the global services in their fixed order, loads scene "Game" in the background
// with its activation held, and lets it activate once the publisher SDK reports ready. Its object survives every
// scene switch and carries the services both scenes use.
class MainMgr : public eng::Component {
public:
    static constexpr const char* kInitScene = "Init";
    static constexpr const char* kGameScene = "Game";
    static constexpr int kTargetFrameRate = 45;

    static inline MainMgr* instance = nullptr;
    // The held background load of scene "Game".
    static inline std::shared_ptr<eng::AsyncOperation> asy;

    // Boots through scene "Init" when no boot component exists yet (scene "Game" opened first).
    static void TryInit();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void PreloadGameScene();
    void OnGameSceneLoadComplete(eng::AsyncOperation& operation);
    void GoGame();

private:
    // The global services, strictly in order, once the start-up assets are in.
    void OnStartUpAssetsLoaded();
    // The intro story first on a first run, then the scene load and the SDK wait.
    void LoadGameScene();
    // What runs once the SDK is ready.
    static void EnterGame();
};

}  // namespace game
