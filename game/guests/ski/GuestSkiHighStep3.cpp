/*
 * Leads the guest through three moves, to the first entry point, the second and the run's start,
 * and then lets it slide. The run is chosen before the first move and copied from callback to
 * callback, so the guest skis the run whose start it walked to. Each callback first compares the
 * guest's life with the saved one, so a reused guest is not driven by an old walk.
 */
#include "game/guests/ski/GuestSkiHighStep3.h"

#include "game/guests/Guest.h"
#include "game/guests/GuestEmojiMoment.h"
#include "game/guests/ski/GuestSkiHighBehaviourCtrl.h"
#include "game/park/zones/skihigh/SkiHighZoneMgr.h"

namespace game {

namespace {

// Falls back for each point separately; with both missing, all three moves lead to the run's
// start.
eng::Vector3 PointOr(const eng::Ref<eng::GameObject>& point, eng::Vector3 fallback) {
    return point.Get() ? point->transform().position() : fallback;
}

}  // namespace

void GuestSkiHighStep3::MoveToStartSkiPointAndStartSkiChange() {
    SkiHighZoneMgr* zone = SkiHighZoneMgr::instance;
    Guest* guest = GetGuest();
    const SkiAniData run = zone ? zone->GetRandomSkiAni() : SkiAniData(SkiAniEnum::ski_high1, false);
    SkiHighPathMgr* paths = zone ? zone->skiHighPathMgr.Get() : nullptr;
    // Without the slope's entry points the guest walks straight to the run's start.
    const eng::Vector3 first = paths ? PointOr(paths->enterPoint1, run.startSkiPos) : run.startSkiPos;
    const eng::Vector3 second = paths ? PointOr(paths->enterPoint2, run.startSkiPos) : run.startSkiPos;
    const int life = guest->life();
    guest->Move(first, [this, guest, life, second, run] {
        if (guest->life() != life) return;
        guest->Move(second, [this, guest, life, run] {
            if (guest->life() != life) return;
            guest->Move(run.startSkiPos, [this, guest, life, run] {
                if (guest->life() == life) StartRun(run);
            });
        });
    });
}

void GuestSkiHighStep3::StartRun(const SkiAniData& run) {
    Guest* guest = GetGuest();
    GuestSkiHighBehaviourCtrl* ctrl = _behaviourCtrl;
    guest->guestMomentEvent.Invoke(GuestEmojiMoment::SkiHighStart);
    // Looked up again, as the zone may have changed during the walk; without one the slide still
    // takes place.
    if (SkiHighZoneMgr* zone = SkiHighZoneMgr::instance) zone->StartSki(ctrl);
    const int life = guest->life();
    guest->SkiChange(run, [ctrl, guest, life] {
        if (guest->life() != life) return;
        // The itinerary moves on first, so listeners of the finish moment are called after
        // SkiComplete.
        ctrl->SkiComplete();
        guest->guestMomentEvent.Invoke(GuestEmojiMoment::SkiHighFinish);
    });
}

}  // namespace game
