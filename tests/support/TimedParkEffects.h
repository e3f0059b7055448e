#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/time/TimeMgr.h"
#include "game/effects/IZoneUnlockEffect.h"
#include "game/park/framework/IParkEffects.h"

namespace testutil {

// The zones' effects with the effect service's timing and nothing drawn, for tests of the park without it. The
// sprite swap completes after 0.667 s of game time, the drop after 1.8 s, the zone unlock after 4.55 s (guard rail
// at 2.65 s, cover gone and zone shown at 2.95 s), the rest at the next frame. The dropped objects are shown at
// once. A bird is a plain object with the bird skeleton, handed over at once and destroyed when given back.
class TimedParkEffects : public game::IParkEffects {
public:
    static constexpr float kTransformSeconds = 0.667f;
    static constexpr float kDropSeconds = 1.8f;
    static constexpr float kZoneGuardrailSeconds = 2.65f;
    static constexpr float kZoneShownSeconds = 2.95f;
    static constexpr float kZoneSeconds = 4.55f;

    void PlayGetCoinEffect(eng::Vector3, const game::BigNumber&) override {}
    void PlayGetCoinEffectForTutorial(eng::Vector3, const game::BigNumber&) override {}
    void PlayGetCoinTextEffect(eng::Vector3, const game::BigNumber&, float) override {}
    void PlayFlyCoinToCoinUIEffect(eng::Vector3, Action complete, Action eachComplete) override {
        Later(0, [complete, eachComplete] {
            if (eachComplete) eachComplete();
            if (complete) complete();
        });
    }
    void PlayDeviceUnlockEffect(eng::Vector3, std::optional<std::string>, Action complete) override {
        Later(0, std::move(complete));
    }
    void PlayDeviceUpgradeTransformEffect(eng::SpriteRenderer*, SpritePtr, SpritePtr, eng::Vector3, Action complete,
                                          float, float, int) override {
        Later(kTransformSeconds, std::move(complete));
    }
    void PlayGuardrailEffect(eng::GameObject&) override {}
    void PlayUnlockDeviceDropEffect(const std::vector<eng::GameObject*>& unlockedDeviceObjs, eng::Vector3,
                                    Action complete, bool, int, int, float) override {
        for (eng::GameObject* obj : unlockedDeviceObjs)
            if (obj) obj->SetActive(true);
        Later(kDropSeconds, std::move(complete));
    }
    void PlayZoneUnlockEffect(game::IZoneUnlockEffect& zone, eng::Vector3, Action complete) override {
        // The zone is a scene component: the steps are skipped once it is gone.
        eng::Ref<eng::Component> alive(dynamic_cast<eng::Component*>(&zone));
        Later(kZoneGuardrailSeconds, [alive, &zone] {
            if (alive.Get()) zone.PlayGuardrailEffect();
        });
        Later(kZoneShownSeconds, [alive, &zone] {
            if (!alive.Get()) return;
            zone.OnZoneUnlockEffectComplete();
            zone.OnViewZoneScene();
        });
        Later(kZoneSeconds, std::move(complete));
    }
    void CreateBirdEffect(eng::Vector3 localPos, eng::Transform* parent, BirdHandOver handOver, bool) override {
        auto data = std::dynamic_pointer_cast<const eng::SkeletonData>(eng::Assets::LoadNow("Skeleton/Bird.json"));
        eng::GameObject* bird = eng::GameObject::Create("bird");
        if (parent) bird->transform().SetParent(parent, false);
        bird->transform().SetLocalPosition(localPos);
        auto* skeleton = bird->AddComponent<eng::SkeletonAnimation>();
        if (data) skeleton->SetSkeletonData(data);
        eng::Ref<eng::GameObject> owned(bird);
        handOver(skeleton, [] {}, [owned] {
            if (eng::GameObject* go = owned.Get()) eng::GameObject::Destroy(go);
        });
    }
    void PlayTreeSnowEffect(eng::Vector3, eng::Transform*) override {}

private:
    static void Later(float seconds, Action action) {
        if (!action || !game::TimeMgr::instance) return;
        if (seconds <= 0)
            game::TimeMgr::instance->NextFrameDo(std::move(action));
        else
            game::TimeMgr::instance->DelayDo(seconds, std::move(action));
    }
};

}  // namespace testutil
