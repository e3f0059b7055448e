#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineHandle.h"
#include "game/effects/EffectHandle.h"
#include "game/effects/ISkiEffectRig.h"
#include "game/effects/SkiFallSnowEffect.h"
#include "game/effects/SkiTrailEffect.h"
#include "game/guests/ski/SkiAniData.h"

namespace game {

class Guest;

// The clip rig of a skier: plays a run's clip (which moves this object from the run's start down its slope),
// switches the skier's skeletal animation at the clip's marks, holds the run's trail and snow-puff effects and,
// while a run plays, re-files the skier in the culling grid every fifth frame. Idle with its clip player off.
class SkiAniMgr : public eng::Component, public ISkiEffectRig {
public:
    eng::Ref<eng::Animator> animator;
    SkiAniData skiAni;
    // The skier driven; a guest's own rig finds its guest on Awake, a tube's rig is given the rider.
    Guest* _guest = nullptr;
    EffectHandle<SkiFallSnowEffect> fall;
    EffectHandle<SkiTrailEffect> trail;
    bool tempIsSkillDown = false;
    int updateCount = 0;
    eng::RoutineHandle _updateCoroutine;

    template <class V>
    void Reflect(V& v) {
        v("animator", animator);
    }

    void Awake() override;
    void PlaySkiAni(const SkiAniData& run);

    // Clip marks.
    void OnSpeedCut();
    void OnPlayEnd();
    void OnFaceToRight();
    void OnFaceToLeft();
    void SkiJump();

    // The culling update of the current run's skier, every fifth call.
    void EachFrameUpdateGridItem();
    // Ends the run without its completion: the skier's life ended mid-run, or a tube's ride is over.
    void Abort();
    bool IsPlaying() const { return _running; }

    bool SetTrail(EffectHandle<SkiTrailEffect> effect) override;
    bool SetFall(EffectHandle<SkiFallSnowEffect> effect) override;

private:
    bool StartClip(float speed, bool keepSpeed);
    void TurnAfterBoarding(bool toLeft);
    void StopUpdateRoutine();
    void DestroyTrail();
    void DestroyFall();

    bool _running = false;
};

}  // namespace game
