/*
 * Turns the saved progress of zones, pits and experience into what the gathering sites show. Init
 * catches up with what changed while the park was closed, then starts the one-second timer and
 * attaches the listeners. After that, pit and zone events lead to ShowSite, which reads the
 * current state afresh, so a redraw can be repeated freely. The one display state remembered
 * between redraws is the mine's last zone state, which decides when its animations play.
 */
#include "game/features/orders/MaterialGatherMgr.h"

#include "game/core/config/MaterialConfigMgr.h"
#include "game/core/events/EventMgr.h"
#include "game/core/time/TimeMgr.h"
#include "game/features/orders/materials/MaterialDataHandler.h"
#include "game/state/handlers/ItemDataHandler.h"

namespace game {

namespace {

MaterialDataHandler& Materials() { return MaterialDataHandler::Instance(); }
MaterialConfigMgr& Config() { return MaterialConfigMgr::Instance(); }

}  // namespace

void MaterialGatherMgr::Init() {
    for (const auto& site : gatherMaterialArchitectures)
        if (site) site->Init();
    // Overdue pits are completed before the sites are drawn: the listeners that would redraw them
    // are attached only at the end of Init.
    ChangeOverTimePit();
    UpdateShowArchitectureByZone();
    UpdateMaterialSystemUnlockShow();
    UpdateMaterialZoneUnlockShow();
    TryUnlockMaterials();
    TimingToTestFinishPitWork();
    // Aligns the remembered state even when the mine has no site or no WorkView, since ShowSite
    // then returns before recording it.
    _lastMountainMineZoneState = Materials().GetMaterialZoneState(MaterialZoneIdEnum::SnowMountainMine);
    AddEvents();
}

void MaterialGatherMgr::AddEvents() { Subscribe(true); }

void MaterialGatherMgr::RemoveEvents() { Subscribe(false); }

// One list serves both directions, so a channel added here is also removed in OnDestroy. Removal
// passes a newly built listener, which has to name the same object and method as the added one.
void MaterialGatherMgr::Subscribe(bool add) {
    auto& events = EventMgr::Instance();
    auto apply = [add](auto& channel, auto listener) {
        if (add)
            channel.AddListener(listener);
        else
            channel.RemoveListener(listener);
    };
    apply(events.expChange, PlainEvent::Listener::Method(this, &MaterialGatherMgr::OnExpChanged));
    for (IntEvent* channel : {&events.materialPitCompleteEvent, &events.materialPitStartWorkingEvent,
                              &events.unlockMaterialPitEvent})
        apply(*channel, IntEvent::Listener::Method(this, &MaterialGatherMgr::UpdateShowAllArchitecture));
    apply(events.materialPitRewardEvent,
          MaterialZoneEvent::Listener::Method(this, &MaterialGatherMgr::UpdateShowAllArchitectureOfZone));
    apply(events.unlockMaterialZoneEvent, MaterialZoneEvent::Listener::Method(this, &MaterialGatherMgr::OnUnlockMaterialZone));
}

void MaterialGatherMgr::OnDestroy() {
    RemoveEvents();
    SceneInstance<MaterialGatherMgr>::OnDestroy();
}

// Empty references are skipped and the first match wins; callers must handle null for a zone
// without a site.
GatherMaterialArchitecture* MaterialGatherMgr::GetArchitectureByType(MaterialZoneIdEnum regionType) const {
    for (const auto& site : gatherMaterialArchitectures)
        if (site && site->regionType == regionType) return site.Get();
    return nullptr;
}

void MaterialGatherMgr::TimingToTestFinishPitWork() {
    if (!TimeMgr::instance) return;
    // The callback goes through a Ref and does nothing once Get returns null, instead of using a
    // bare this.
    _pitTimer = TimeMgr::instance->IntervalByTimer(1, [self = eng::Ref<MaterialGatherMgr>(this)] {
        if (MaterialGatherMgr* mgr = self.Get()) mgr->ChangeOverTimePit();
    });
}

// A pit that is still marked Working but no longer timing has run out, and only such pits are
// completed. Idle pits and those still counting down are left alone, so the call can run every
// second.
void MaterialGatherMgr::ChangeOverTimePit() {
    for (const auto& pit : Config().GetAllMaterialPitConfigs())
        if (Materials().GetMaterialPitState(pit.id) == MaterialPitStateEnum::Working &&
            !Materials().IsMaterialPitTiming(pit.id))
            Materials().TryCompleteGatherMaterial(pit.id);
}

void MaterialGatherMgr::UpdateMaterialSystemUnlockShow() {
    if (ItemDataHandler::Instance().IsExpEnough(Config().GetUnlockMaterialZoneNeedExp(MaterialZoneIdEnum::GlacierForest)))
        Materials().TryUnlockMaterialSystem();
}

void MaterialGatherMgr::UpdateMaterialZoneUnlockShow() {
    // None means no zone is left to offer, which spares the walk over the sites.
    if (Materials().GetNextUnlockedMaterialZoneId() == MaterialZoneIdEnum::None) return;
    BigNumber exp = ItemDataHandler::Instance().GetExpNum();
    for (const auto& site : gatherMaterialArchitectures) {
        if (!site || Materials().IsMaterialZoneUnlock(site->regionType)) continue;
        // Reaching the need exactly is enough: with 500 experience, locked zones needing 300 and
        // 500 are both offered, while one needing 501 is not.
        if (Config().GetUnlockMaterialZoneNeedExp(site->regionType) > exp) continue;
        site->SetBubbleViewCanBuild();
        EventMgr::Instance().RedPointShowEvent.Invoke(
            MaterialDataHandler::ChangeMaterialZoneIdToRedPointPos(site->regionType, false));
    }
}

void MaterialGatherMgr::TryUnlockMaterials() {
    BigNumber exp = ItemDataHandler::Instance().GetExpNum();
    for (const auto& zone : Config().GetAllMaterialZoneConfigs()) {
        int next = Materials().GetNextUnlockedMaterialId(zone.id);
        // The next id is asked for again after each success, so one jump in experience can unlock
        // several materials: with 100 experience and needs of 20, 60 and 150, two unlock and the
        // third ends the loop. A refused unlock must end it too, or the same id would be tried
        // forever.
        while (next != -1 && Config().GetUnlockMaterialNeedExp(next) <= exp &&
               Materials().TryUnlockMaterial(zone.id).result)
            next = Materials().GetNextUnlockedMaterialId(zone.id);
    }
}

void MaterialGatherMgr::OnExpChanged() {
    UpdateMaterialSystemUnlockShow();
    UpdateMaterialZoneUnlockShow();
    TryUnlockMaterials();
}

void MaterialGatherMgr::OnUnlockMaterialZone(MaterialZoneIdEnum) {
    UpdateShowArchitectureByZone();
    // A newly opened zone may hold materials whose need is already met; they are tried now rather
    // than at the next experience change.
    TryUnlockMaterials();
}

void MaterialGatherMgr::UpdateShowArchitectureByZone() {
    for (const auto& site : gatherMaterialArchitectures)
        if (site) ShowSite(*site);
}

void MaterialGatherMgr::ShowSite(GatherMaterialArchitecture& site) {
    const MaterialZoneIdEnum zone = site.regionType;
    auto& events = EventMgr::Instance();
    if (!Materials().IsMaterialZoneUnlock(zone)) {
        site.SetIsCanCoin(MaterialZoneStateEnum::Locked, false);
        // The bubble is hidden first and then replaced by the build offer if the experience
        // suffices, so this order matters.
        site.SetBubbleUnView();
        if (ItemDataHandler::Instance().IsExpEnough(Config().GetUnlockMaterialZoneNeedExp(zone))) {
            site.SetBubbleViewCanBuild();
            events.RedPointShowEvent.Invoke(MaterialDataHandler::ChangeMaterialZoneIdToRedPointPos(zone, false));
        }
        return;
    }
    const int notWorking = Materials().GetNotWorkingMaterialPitNum(zone);
    const int unlocked = Materials().GetUnlockedMaterialPitNum(zone);
    if (notWorking > 0)
        site.SetBubbleHaveNotWorkView();
    else
        site.SetBubbleAllWordView();
    const RedPointPos dot = MaterialDataHandler::ChangeMaterialZoneIdToRedPointPos(zone, true);
    // The dot shows only when none of the unlocked pits works: 3 idle of 3 shows it, 2 idle of 3
    // clears it, although the bubble above already changes at a single idle pit.
    if (notWorking == unlocked)
        events.RedPointShowEvent.Invoke(dot);
    else
        events.RedPointClearEvent.Invoke(dot);
    const MaterialZoneStateEnum state = Materials().GetMaterialZoneState(zone);
    site.SetIsCanCoin(state, Materials().CanMaterialZoneReward(zone));
    // Redraws are frequent, so the mine animates only when its state differs from the one last
    // recorded; otherwise each unrelated event would restart the animation.
    if (zone != MaterialZoneIdEnum::SnowMountainMine || !site.WorkView || state == _lastMountainMineZoneState) return;
    if (state == MaterialZoneStateEnum::Working) site.WorkView->PlaySnowMountainMineStartWorkAni();
    if (state == MaterialZoneStateEnum::Idle) site.WorkView->PlaySnowMountainMineEndWorkAni();
    _lastMountainMineZoneState = state;
}

}  // namespace game
