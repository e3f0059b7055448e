#pragma once
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/RefField.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/park/framework/BuildingBase.h"

namespace game {

// One ticket gate of building 20000. It is unlocked when the saved level of the line number reaches its serial
// number; then it shows the closed gate of the phase (the open one while a guest passes), else "lockGateMachine".
class TicketZoneGateMachine : public BuildingBase {
public:
    static constexpr const char* kLockedSprite = "lockGateMachine";
    static constexpr float kOpenSeconds = 1;

    eng::Ref<eng::GameObject> gateMachine;
    std::shared_ptr<eng::Sprite> _openDoorImg;
    std::shared_ptr<eng::Sprite> _closeDoorImg;
    bool isUnLock = false;
    int serialNum = 0;

    parkObjIdEnum buildingId() const override { return parkObjIdEnum::BuildingTicket; }
    void Start() override { Init(); }
    void Init() override;
    void OnUpgrade() override;
    // The open gate at once, the closed one a second later.
    void OpenGateMachine();

    template <class V>
    void Reflect(V& v) {
        v("gateMachine", gateMachine);
        v("serialNum", serialNum);
    }

private:
    void RefreshLock();
    void ShowAppearance(bool withEffect);
    eng::SpriteRenderer* Renderer() const;
};

}  // namespace game
