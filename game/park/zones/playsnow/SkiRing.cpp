/*
 * Runs one ride of a snow tube and returns the tube to its start. Ski hands the guest to the
 * tube's own rig and plays the run; OnSkiEnd lets the rider go, settles the visit through the
 * device and drops the tube back in. The in-use flag is separate from the guest pointer and
 * outlasts it until the drop effect calls back.
 */
#include "game/park/zones/playsnow/SkiRing.h"

#include "engine/core/Transform.h"
#include "game/guests/ski/SkiAniMgr.h"
#include "game/park/framework/ParkEffects.h"
#include "game/park/zones/playsnow/ISkiRingGuest.h"
#include "game/park/zones/playsnow/SkiRingDevice.h"

namespace game {

// Any number other than 2 or 3, such as 0 or 4, falls back to the first run.
SkiAniEnum SkiRing::RunOf(int ringId) {
    if (ringId == 3) return SkiAniEnum::ski_ring3;
    if (ringId == 2) return SkiAniEnum::ski_ring2;
    return SkiAniEnum::ski_ring1;
}

eng::Vector3 SkiRing::GetSkiRingPosition() const { return transform().position(); }

void SkiRing::PlaceAtStart() {
    if (SkiAniMgr* rig = skiAniMgr.Get()) rig->Abort();
    if (startSkiPosition.Get()) transform().SetPosition(startSkiPosition->transform().position());
}

void SkiRing::Ski(ISkiRingGuest* guest) {
    _guest = guest;
    if (guest) guest->StartSki(this);
    if (SkiAniMgr* rig = skiAniMgr.Get()) {
        rig->_guest = guest ? guest->GetGuest() : nullptr;
        rig->PlaySkiAni(SkiAniData(RunOf(skiRingId), false));
    }
}

void SkiRing::OnSkiEnd() {
    // The rider is kept in a local because _guest is cleared before EndSki, while the settlement
    // below still needs it.
    ISkiRingGuest* rider = _guest;
    _guest = nullptr;
    if (rider) rider->EndSki();
    if (SkiAniMgr* rig = skiAniMgr.Get()) {
        rig->_guest = nullptr;
        rig->Abort();
    }
    if (_device) _device->InteractAndSettleComplete(rider ? rider->GetGuest() : nullptr, &transform());
    if (auto* sprite = spriteRenderer.Get()) sprite->SetEnabled(false);
    const eng::Vector3 smoke = startSkiPosition.Get() ? startSkiPosition->transform().position() : transform().position();
    eng::Ref<SkiRing> self(this);
    PlaceAtStart();
    gameObject().SetActive(false);
    // The tube is released only in this callback, so GetOneRandomEmptySkiRing cannot offer it
    // while it is hidden or dropping.
    ParkEffects::Get().PlayUnlockDeviceDropEffect(_dropped, smoke, [self] {
        SkiRing* ring = self.Get();
        if (!ring) return;
        if (auto* sprite = ring->spriteRenderer.Get()) sprite->SetEnabled(true);
        ring->ReleaseSkiRing();
    }, false, 0, 0, 1);
}

void SkiRing::InitAppearance(std::shared_ptr<eng::Sprite> sprite) {
    if (auto* r = spriteRenderer.Get(); r && sprite) r->sprite = std::move(sprite);
}

void SkiRing::DropGuest(ISkiRingGuest* guest) {
    if (_guest == guest) _guest = nullptr;
}

}  // namespace game
