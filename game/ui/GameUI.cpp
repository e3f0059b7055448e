#include "game/ui/GameUI.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"

namespace game {

void GameUI::Init() {
    eng::Camera* camera = eng::Camera::main();
    if (!camera || camera->aspect() <= 0) {
        eng::Log::Error("GameUI: no park camera for the reference size");
        return;
    }
    screenSize = {kReferenceWidth, kReferenceWidth / camera->aspect()};
}

}  // namespace game
