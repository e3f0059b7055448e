#pragma once
#include <map>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/RefField.h"
#include "game/core/config/GuestBehaviorEnum.h"
#include "game/guests/paths/PathFindingMgr.h"
#include "game/effects/IZoneUnlockEffect.h"

namespace game {

// Base of the zone managers: the guest behaviour the zone serves, its path finder, the cover shown while it is
// locked and the container of its own objects. A manager with a zone id can be found by it.
class ZoneMgrBase : public eng::Component, public IZoneUnlockEffect {
public:
    GuestBehaviorEnum zoneType = GuestBehaviorEnum::None;
    eng::Ref<PathFindingMgr> pathFindingMgr;
    eng::Ref<eng::GameObject> ZoneNotUnlockSceneGameObj;
    eng::Ref<eng::GameObject> ZoneSceneObjContainer;
    // 0 for the managers of the start zone, which never locks.
    int zoneId = 0;

    void Awake() override;
    void OnDestroy() override;

    void OnZoneUnlockEffectComplete() override;
    void OnViewZoneScene() override;
    void PlayGuardrailEffect() override;

    // Hides the zone's container and puts the zone's cover over it.
    void LoadNotUnlockZone();
    // The manager of a zone id; null, with an error line, when none is in the scene.
    static ZoneMgrBase* GetZoneMgr(int zoneId);

    template <class V>
    void ReflectBase(V& v) {
        v("pathFindingMgr", pathFindingMgr);
        v("ZoneSceneObjContainer", ZoneSceneObjContainer);
        v("zoneId", zoneId);
    }

private:
    static std::map<int, ZoneMgrBase*>& Managers();
};

// A zone manager with its one instance, recorded when created and cleared when destroyed.
template <class T>
class ZoneInstance : public ZoneMgrBase {
public:
    static inline T* instance = nullptr;

    void Awake() override {
        ZoneMgrBase::Awake();
        instance = static_cast<T*>(this);
    }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
        ZoneMgrBase::OnDestroy();
    }
};

}  // namespace game
