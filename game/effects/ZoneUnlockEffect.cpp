/*
 * Turns a zone id, a material site or a ready target into one common Build, which checks the
 * target and the template and then hands the timed part to an UnlockZoneEffect. The public calls
 * differ only in how they find the target and the particle set. A build that cannot run still
 * moves the effect to its position, but leaves the bar and hammer as they were.
 */
#include "game/effects/ZoneUnlockEffect.h"

#include <memory>

#include "game/core/util/LogUtil.h"
#include "game/effects/EffectParts.h"
#include "game/effects/EffectSeams.h"
#include "game/effects/UnlockZoneEffect.h"

namespace game {
namespace {

constexpr const char* kHammerState = "hammer2";
constexpr size_t kParticleSets = 3;

// Checks just the first three entries, the ones a type other than None can index; further entries
// are ignored, and a null among the three fails the list.
bool ListComplete(const std::vector<eng::Ref<eng::ParticleSystem>>& list) {
    if (list.size() < kParticleSets) return false;
    for (size_t i = 0; i < kParticleSets; ++i)
        if (!list[i]) return false;
    return true;
}

}  // namespace

UnLockEffectType ZoneUnlockEffect::ZoneEffectType(int zoneId) {
    switch (zoneId) {
        case 10001:
        case 10002:
        case 10006:
        case 10007: return UnLockEffectType::Unlock_big1;
        case 10003:
        case 10005: return UnLockEffectType::Unlock_big;
        case 10004: return UnLockEffectType::Unlock_smal;
        default: return UnLockEffectType::None;
    }
}

void ZoneUnlockEffect::PlayEffect(eng::Vector3 pos, const std::string&, EffectCallback complete, int type) {
    UnLockEffectType effectType = ZoneEffectType(type);
    // An id without a particle set, such as 10008, skips the park lookup and passes null, which
    // Build answers with an error line and an immediate completion.
    IZoneUnlockEffect* target =
        effectType == UnLockEffectType::None ? nullptr : EffectSeams::Park().GetZoneUnlockTarget(type);
    Build(pos, target, effectType, "zone " + std::to_string(type), std::move(complete));
}

void ZoneUnlockEffect::PlayMaterialBuildEffect(eng::Vector3 pos, int materialZoneId, EffectCallback complete) {
    Build(pos, EffectSeams::Park().GetArchitectureByType(materialZoneId), UnLockEffectType::Unlock_big,
          "material zone " + std::to_string(materialZoneId), std::move(complete));
}

void ZoneUnlockEffect::CommonPlayBuildEffect(eng::Vector3 pos, IZoneUnlockEffect* iz, EffectCallback complete) {
    Build(pos, iz, UnLockEffectType::Unlock_big, "the build target", std::move(complete));
}

bool ZoneUnlockEffect::TemplateComplete() {
    // The order matters: HasState is reached only once hammerAnim is known to be set, and the
    // first failure skips the later checks.
    return Require(hammerAnim && progressImg && ProgressBar, "hammerAnim, progressImg or ProgressBar") &&
           Require(EffectParts::HasState(hammerAnim.Get(), kHammerState), "the hammer's state \"hammer2\"") &&
           Require(ListComplete(unLockProgress) && ListComplete(unLockCompletes), "three particle sets");
}

void ZoneUnlockEffect::Build(eng::Vector3 pos, IZoneUnlockEffect* iz, UnLockEffectType type, const std::string& what,
                             EffectCallback complete) {
    BeginPlay();
    transform().SetPosition(pos);
    if (!iz || type == UnLockEffectType::None) {
        LogUtil::LogErr("No build for " + what + ": nothing to unlock");
        complete.Invoke();
        return;
    }
    if (!TemplateComplete()) {
        complete.Invoke();
        return;
    }
    // The last steps of an earlier build hide both objects, so a reused instance has to show them
    // again.
    ProgressBar->SetActive(true);
    hammerAnim->gameObject().SetActive(true);
    hammerAnim->Play(kHammerState);
    auto sequence = std::make_shared<UnlockZoneEffect>(type);
    sequence->PlayEffect(this, iz);
    sequence->PlayEffectEvent(std::move(complete));
}

}  // namespace game
