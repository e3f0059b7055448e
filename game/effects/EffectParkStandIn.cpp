/*
 * Answers what effects ask of the park from plain data: a rectangle test against the main camera,
 * and id lookups in two maps where an unregistered id gives null.
 */
#include "game/effects/EffectParkStandIn.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/effects/EffectParts.h"

namespace game {
namespace {

IZoneUnlockEffect* Lookup(const std::map<int, IZoneUnlockEffect*>& targets, int id) {
    auto it = targets.find(id);
    return it == targets.end() ? nullptr : it->second;
}

}  // namespace

bool EffectParkStandIn::TickIsCamera(eng::Vector3 pos) {
    eng::Camera* camera = EffectParts::MainCamera();
    if (!camera) return false;
    eng::OrthographicView view = camera->View();
    eng::Vector3 centre = camera->transform().position();
    // The comparisons are strict and z is ignored: with the centre at x 10 and a half width of 5,
    // 14.9 passes and 15 fails.
    return centre.x - view.HalfWidth() < pos.x && pos.x < centre.x + view.HalfWidth() &&
           centre.y - view.HalfHeight() < pos.y && pos.y < centre.y + view.HalfHeight();
}

IZoneUnlockEffect* EffectParkStandIn::GetZoneUnlockTarget(int zoneId) { return Lookup(zoneTargets, zoneId); }

IZoneUnlockEffect* EffectParkStandIn::GetArchitectureByType(int materialZoneId) {
    return Lookup(materialSites, materialZoneId);
}

}  // namespace game
