/*
 * Makes the ski code reachable by name and by behaviour kind. The components go into the type
 * registry, the clip marks into the method registry, and each slope controller gets a factory
 * under its GuestBehaviorEnum value.
 */
#include "game/guests/ski/SkiTypes.h"

#include "engine/data/MethodRegistry.h"
#include "engine/data/TypeRegistry.h"
#include "game/guests/behaviours/GuestBehaviourMainCtrl.h"
#include "game/guests/ski/GuestDoSkiingAtSkiLowZoneBehaviourCtrl.h"
#include "game/guests/ski/GuestSkiHighBehaviourCtrl.h"
#include "game/guests/ski/GuestSkiLowBehaviourCtrl.h"
#include "game/guests/ski/GuestSkiRingBehaviourCtrl.h"
#include "game/guests/ski/SkiAniMgr.h"
#include "game/guests/ski/SkiHighPathMgr.h"

namespace game {

namespace {

// Ctrl must be constructible from a Guest*. The factory makes a controller for the guest it is
// given.
template <class Ctrl>
void RegisterCtrl(GuestBehaviorEnum kind) {
    GuestBehaviourMainCtrl::RegisterKeptCtrl(kind, [](Guest* guest) { return std::make_shared<Ctrl>(guest); });
}

}  // namespace

void RegisterSkiTypes() {
    eng::TypeRegistry::Register<SkiAniMgr>("SkiAniMgr");
    eng::TypeRegistry::Register<SkiHighPathMgr>("SkiHighPathMgr");
    // The text is the lookup key and is separate from the C++ name: renaming a method leaves the
    // key working, while changing the text breaks clips that use it.
    eng::MethodRegistry::Register<SkiAniMgr>("SkiAniMgr.OnSpeedCut", &SkiAniMgr::OnSpeedCut);
    eng::MethodRegistry::Register<SkiAniMgr>("SkiAniMgr.OnPlayEnd", &SkiAniMgr::OnPlayEnd);
    eng::MethodRegistry::Register<SkiAniMgr>("SkiAniMgr.OnFaceToRight", &SkiAniMgr::OnFaceToRight);
    eng::MethodRegistry::Register<SkiAniMgr>("SkiAniMgr.OnFaceToLeft", &SkiAniMgr::OnFaceToLeft);
    eng::MethodRegistry::Register<SkiAniMgr>("SkiAniMgr.SkiJump", &SkiAniMgr::SkiJump);
    // The beginner slope has two kinds, each with its own controller: SkiLow covers the belt,
    // DoSkiingLow is registered separately.
    RegisterCtrl<GuestSkiLowBehaviourCtrl>(GuestBehaviorEnum::SkiLow);
    RegisterCtrl<GuestDoSkiingAtSkiLowZoneBehaviourCtrl>(GuestBehaviorEnum::DoSkiingLow);
    RegisterCtrl<GuestSkiHighBehaviourCtrl>(GuestBehaviorEnum::SkiHigh);
    RegisterCtrl<GuestSkiRingBehaviourCtrl>(GuestBehaviorEnum::SnowRing);
}

}  // namespace game
