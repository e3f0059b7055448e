/*
 * Registers zone managers by id in a shared map between Awake and OnDestroy, and switches a zone
 * between its locked look (container hidden, cover loaded) and its open one. During an unlock the
 * guard rail plays first, while the cover still exists; then the cover is destroyed and the
 * container shown.
 */
#include "game/park/framework/ZoneMgrBase.h"

#include <string>

#include "game/core/util/LogUtil.h"
#include "game/park/framework/ParkEffects.h"
#include "game/park/scene/GameSceneObjMgr.h"

namespace game {

std::map<int, ZoneMgrBase*>& ZoneMgrBase::Managers() {
    static std::map<int, ZoneMgrBase*> managers;
    return managers;
}

void ZoneMgrBase::Awake() {
    // Id 0 is shared by several managers and so is never registered. For other ids the latest to
    // awake takes the entry.
    if (zoneId != 0) Managers()[zoneId] = this;
}

void ZoneMgrBase::OnDestroy() {
    auto it = Managers().find(zoneId);
    // Erases only its own entry: if a newer manager with the same id awoke before this one was
    // destroyed, the newer one must stay findable.
    if (it != Managers().end() && it->second == this) Managers().erase(it);
}

ZoneMgrBase* ZoneMgrBase::GetZoneMgr(int zoneId) {
    auto it = Managers().find(zoneId);
    if (it != Managers().end()) return it->second;
    LogUtil::LogErr("no zone manager for zone " + std::to_string(zoneId));
    return nullptr;
}

void ZoneMgrBase::OnZoneUnlockEffectComplete() {
    if (eng::GameObject* cover = ZoneNotUnlockSceneGameObj.Get()) eng::GameObject::Destroy(cover);
    ZoneNotUnlockSceneGameObj = {};
}

void ZoneMgrBase::OnViewZoneScene() {
    if (eng::GameObject* container = ZoneSceneObjContainer.Get()) container->SetActive(true);
}

void ZoneMgrBase::PlayGuardrailEffect() {
    // Does nothing once the cover is gone or when it has not loaded yet.
    if (eng::GameObject* cover = ZoneNotUnlockSceneGameObj.Get()) ParkEffects::Get().PlayGuardrailEffect(*cover);
}

void ZoneMgrBase::LoadNotUnlockZone() {
    // Hidden before the loader is checked, so a locked zone's objects stay out of sight even when
    // no cover can be loaded.
    if (eng::GameObject* container = ZoneSceneObjContainer.Get()) container->SetActive(false);
    if (!GameSceneObjMgr::instance) {
        LogUtil::LogErr("LoadNotUnlockZone: no GameSceneObjMgr, zone " + std::to_string(zoneId));
        return;
    }
    // The manager may be destroyed before the cover arrives, so the callback looks it up again
    // instead of using this.
    eng::Ref<ZoneMgrBase> self(this);
    GameSceneObjMgr::instance->LoadNotUnlockZone(zoneId, [self](eng::GameObject* cover) {
        if (ZoneMgrBase* zone = self.Get()) zone->ZoneNotUnlockSceneGameObj = eng::Ref<eng::GameObject>(cover);
    });
}

}  // namespace game
