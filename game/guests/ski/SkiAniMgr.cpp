/*
 * Drives one run at a time, from PlaySkiAni to OnPlayEnd or Abort. PlaySkiAni stores the record
 * and starts the clip, and for slope runs also asks for the trail and starts the per-frame grid
 * routine. Marks in the clip then call OnSpeedCut, the turns, SkiJump and OnPlayEnd. _running
 * tells whether a run is on, and the completion called by OnPlayEnd may start the next one.
 */
#include "game/guests/ski/SkiAniMgr.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/effects/EffectMgr.h"
#include "game/guests/Guest.h"
#include "game/park/scene/SkeGridOptimizeItem.h"

namespace game {
namespace {

// The effects a run hangs under its skier: the trail and the snow puff of a fall.
constexpr size_t kRunEffects = 2;

}  // namespace

void SkiAniMgr::Awake() {
    if (!_guest) _guest = gameObject().GetComponent<Guest>();
    // They go back to their pools after each run: room for them now, as the guest is made, so that a guest's first
    // run does not grow its list of children.
    if (_guest) _guest->transform().ReserveChildren(kRunEffects);
    if (!animator.Get()) animator = gameObject().GetComponent<eng::Animator>();
    if (auto* clips = animator.Get()) clips->SetEnabled(false);
}

void SkiAniMgr::PlaySkiAni(const SkiAniData& run) {
    skiAni = run;
    // Set before the effects are asked for, because SetTrail and SetFall turn a handle away while
    // this is false.
    _running = true;
    if (run.skiType == SkiType::Ring) {
        StartClip(1, false);
        return;
    }
    if (EffectMgr::instance && _guest) EffectMgr::instance->GetSkiVfx(&_guest->transform());
    // Stops the routine of an earlier run before its handle is overwritten below; otherwise
    // nothing could stop it later.
    StopUpdateRoutine();
    if (run.skiType == SkiType::High) {
        if (_guest) {
            _guest->facingDirection = Direction::Down;
            _guest->UpdateFacing(true);
            _guest->PlayAnim("boarding1", true);
        }
        // On failure StartClip has already called OnPlayEnd, whose completion may have started
        // another run or destroyed this object, so nothing may be touched after it.
        if (!StartClip(1, false)) return;
    } else {
        tempIsSkillDown = run.isSkiFallDown;
        if (_guest) _guest->PlayAnim(run.isSkiLowJumpAni ? "boarding1" : "skiing2", true);
        if (!StartClip(1, true)) return;
        // Varies the descents: at 0.5 the clip takes twice its normal time, at 1.0 its normal
        // time. StartClip was told to leave the speed alone, so it is set here.
        if (!run.isSkiLowJumpAni && animator.Get()) animator->speed = eng::Random::Range(0.5f, 1.0f);
    }
    if (_guest) _guest->FaceToLeft();
    _updateCoroutine = StartRoutine([this](int) {
        EachFrameUpdateGridItem();
        return eng::Wait::NextFrame();
    });
}

// A missing clip player ends the run just as a missing state does: the completion is called and
// false tells the caller to stop.
bool SkiAniMgr::StartClip(float speed, bool keepSpeed) {
    eng::Animator* clips = animator.Get();
    if (clips) {
        clips->SetEnabled(true);
        if (!keepSpeed) clips->speed = speed;
    }
    // A missing state logs its error; the run then ends at once, so the skier's itinerary goes on.
    if (clips && clips->Play(skiAni.aniName)) return true;
    OnPlayEnd();
    return false;
}

void SkiAniMgr::OnSpeedCut() {
    if (!_guest) return;
    // A falling run trades its trail for the snow puff; a run without a fall just brakes and keeps
    // the trail until the run ends.
    if (skiAni.isSkiFallDown) {
        DestroyTrail();
        if (EffectMgr::instance) EffectMgr::instance->GetFallDownSnowVfx(&transform());
        _guest->PlayAnim("skiing3", false);
    } else {
        _guest->PlayAnim("skiing_stop1", false);
    }
}

void SkiAniMgr::OnPlayEnd() {
    // Cleared before the completion is called, so that finding it true afterwards means a new run
    // has begun.
    _running = false;
    DestroyFall();
    DestroyTrail();
    // Moved out of skiAni first, since a completion that calls PlaySkiAni overwrites skiAni and
    // would destroy the function while it is still running.
    auto complete = std::move(skiAni.complete);
    skiAni.complete = nullptr;
    // The completion may destroy this object, so self is checked before any member is read again.
    const eng::Ref<SkiAniMgr> self(this);
    if (complete) complete();
    if (!self.Get()) return;
    // A completion that started the next run keeps that run's player and routine.
    if (_running) return;
    if (auto* clips = animator.Get()) clips->SetEnabled(false);
    StopUpdateRoutine();
}

void SkiAniMgr::Abort() {
    skiAni.complete = nullptr;
    _running = false;
    DestroyFall();
    DestroyTrail();
    if (auto* clips = animator.Get()) clips->SetEnabled(false);
    StopUpdateRoutine();
}

void SkiAniMgr::OnFaceToRight() {
    TurnAfterBoarding(false);
}

void SkiAniMgr::OnFaceToLeft() {
    TurnAfterBoarding(true);
}

// The facing changes in the callback of boarding3, not at the clip's mark. The callback holds the
// guest rather than this rig, and the life check drops it if the guest's life has changed.
void SkiAniMgr::TurnAfterBoarding(bool toLeft) {
    Guest* guest = _guest;
    if (!guest) return;
    const int life = guest->life();
    guest->PlayAnim("boarding3", false, [guest, life, toLeft] {
        if (guest->life() != life) return;
        guest->PlayAnim("boarding1", true);
        if (toLeft) {
            guest->FaceToLeft();
        } else {
            guest->FaceToRight();
        }
    });
}

void SkiAniMgr::SkiJump() {
    Guest* guest = _guest;
    if (!guest) return;
    const eng::Ref<SkiAniMgr> self(this);
    const int life = guest->life();
    guest->PlayAnim("boarding2", false,
                    [guest, life] {
                        if (guest->life() == life) guest->PlayAnim("boarding1", true);
                    },
                    {[self] {
                         // The trail is looked up when the callback runs, as by then the rig may
                         // be gone or the run's trail already destroyed.
                         if (SkiTrailEffect* t = self.Get() ? self->trail.Get() : nullptr) t->StopEffect();
                     },
                     [self] {
                         if (SkiTrailEffect* t = self.Get() ? self->trail.Get() : nullptr) t->PlayEffect();
                     }});
}

// The count carries over between runs: if one ends with updateCount at 3, the next run's second
// call already updates the grid.
void SkiAniMgr::EachFrameUpdateGridItem() {
    ++updateCount;
    if (updateCount <= 4) return;
    if (Guest* skier = skiAni.guest; skier && skier->skeGridOptimizeItem) skier->skeGridOptimizeItem->OnMove();
    updateCount = 0;
}

// False means the rig did not keep the handle and will not destroy the effect when a run ends.
bool SkiAniMgr::SetTrail(EffectHandle<SkiTrailEffect> effect) {
    if (!_running) return false;
    trail = effect;
    return true;
}

bool SkiAniMgr::SetFall(EffectHandle<SkiFallSnowEffect> effect) {
    if (!_running) return false;
    fall = effect;
    return true;
}

void SkiAniMgr::StopUpdateRoutine() {
    if (_updateCoroutine) StopRoutine(_updateCoroutine);
    _updateCoroutine = {};
}

void SkiAniMgr::DestroyTrail() {
    if (SkiTrailEffect* t = trail.Get()) t->DestroyEffect();
    trail.Reset();
}

void SkiAniMgr::DestroyFall() {
    if (SkiFallSnowEffect* f = fall.Get()) f->DestroyEffect();
    fall.Reset();
}

}  // namespace game
