#pragma once
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/data/RefField.h"
#include "game/core/events/EventTypes.h"
#include "game/core/util/SceneInstance.h"
#include "game/park/input/IClickInScene.h"
#include "game/effects/IZoneUnlockEffect.h"

namespace game {

// The order office in the park (building 20100): a tap opens the order board once the feature is unlocked;
// before that it wears a locked cover, whose removal is presented with the build effect. Couriers leave through
// its door.
class OrderSystemZone : public SceneInstance<OrderSystemZone>, public IClickInScene, public IZoneUnlockEffect {
public:
    PlainEvent onClick;
    eng::Ref<eng::GameObject> lockedZoneObj;
    eng::Ref<eng::GameObject> unLockZoneObj;
    eng::Ref<eng::GameObject> shutDoorObj;
    eng::Ref<eng::GameObject> openDoorObj;
    eng::Ref<eng::Transform> createPointObj;

    template <class V>
    void Reflect(V& v) {
        v("unLockZoneObj", unLockZoneObj);
        v("shutDoorObj", shutDoorObj);
        v("openDoorObj", openDoorObj);
        v("createPointObj", createPointObj);
    }

    void OnClick() override;
    void SetNotLockZoneView();
    void UnLockAndViewEffect(std::function<void()> complete);
    void CreateCourierAndZoneState();
    void SwitchOpenDoor();
    void SwitchShutDoor();
    void SetSortingLayer(const std::string& sortingLayer);
    void ResumeSortingLayer() { SetSortingLayer("Game"); }
    void SetNotUnlockObjSortingLayer(const std::string& sortingLayer);
    void ResumeNotUnlockObjSortingLayer();
    void OnZoneUnlockEffectComplete() override;
    void OnViewZoneScene() override;
    void PlayGuardrailEffect() override;
};

}  // namespace game
