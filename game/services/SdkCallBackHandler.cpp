/*
 * Creates the SDK message receiver once under the host; `instance` is set in Awake and guards
 * against a second creation.
 */
#include "game/services/SdkCallBackHandler.h"

#include "engine/core/GameObject.h"
#include "game/core/util/LogUtil.h"

namespace game {

void SdkCallBackHandler::Init(eng::Transform* host) {
    if (instance) return;
    if (!host) {
        LogUtil::LogErr("no MainMgr to hold the sdk callback receiver");
        return;
    }
    eng::GameObject* receiver = eng::GameObject::Create(kObjectName, host);
    receiver->AddComponent<SdkCallBackHandler>();
}

void SdkCallBackHandler::OnDestroy() {
    // Only the registered receiver clears the pointer; destroying another leaves it intact.
    if (instance == this) instance = nullptr;
}

}  // namespace game
