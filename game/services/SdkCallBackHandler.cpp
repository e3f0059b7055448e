#include "game/services/SdkCallBackHandler.h"

#include "engine/core/GameObject.h"
#include "game/core/startup/MainMgr.h"
#include "game/core/util/LogUtil.h"

namespace game {

void SdkCallBackHandler::Init() {
    if (instance) return;
    if (!MainMgr::instance) {
        LogUtil::LogErr("no MainMgr to hold the sdk callback receiver");
        return;
    }
    eng::GameObject* receiver = eng::GameObject::Create(kObjectName, &MainMgr::instance->transform());
    receiver->AddComponent<SdkCallBackHandler>();
}

void SdkCallBackHandler::OnDestroy() {
    if (instance == this) instance = nullptr;
}

}  // namespace game
