#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/data/JsonField.h"
#include "game/park/scene/TagObjOffset.h"

namespace game {

// The park's two ambient loops, only where the camera looks: one bird at a time on a piece of tagged scenery,
// and every 3 s snow dropping from a tree.
class BirdAndSnowMgr : public eng::Component {
public:
    static inline BirdAndSnowMgr* instance = nullptr;
    static constexpr float kRetrySeconds = 1;
    static constexpr float kSnowSeconds = 3;
    static constexpr int kTagNum = 12;
    static constexpr std::array<const char*, kTagNum> kTags = {
        "Flag", "Tree1", "Tree2", "Gate", "WareHouse", "GlacierForest", "SnowMountainMine", "GuestNumCard", "Lamp",
        "OrderSystemZone", "SkiLowHouse", "SkiHighHouse"};

    // A chosen spot: the object, the bird's offset under it and whether it is a tree.
    struct TypeData {
        eng::Vector2 offset;
        eng::Ref<eng::GameObject> obj;
        bool isTree = false;
    };

    eng::Vector2 flagOffset{0, 0.6f};
    eng::Vector2 tree1Offset{0, 2.3f};
    eng::Vector2 tree2Offset{0, 3.3f};
    eng::Vector2 gateOffset{0.1f, 2.8f};
    eng::Vector2 wareHouseOffset{1.8f, 1.3f};
    eng::Vector2 glacierForestOffset{-2, -1.3f};
    eng::Vector2 snowMountainMineOffset{-1.3f, -0.1f};
    eng::Vector2 guestNumCardOffset{0, 0.65f};
    eng::Vector2 lampOffset1{0.35f, 2.65f};
    eng::Vector2 lampOffset2{-0.35f, 2.65f};
    eng::Vector2 orderSystemZoneOffset{-1.4f, 1.95f};
    eng::Vector2 SkiLowHouseOffset1{0.18f, 0.43f};
    eng::Vector2 SkiLowHouseOffset2{-1.1f, 1};
    eng::Vector2 SkiLowHouseOffset3{1.1f, 0.9f};
    eng::Vector2 SkiHighHouseOffset1{0.6f, 0.1f};
    eng::Vector2 SkiHighHouseOffset2{1.6f, 0.6f};
    eng::Vector2 SkiHighHouseOffset3{-1.6f, 1.2f};
    eng::Vector2 SkiHighHouseOffset4{-0.65f, 1.7f};

    // Whether an object is on camera; the park camera's test unless replaced.
    std::function<bool(const eng::GameObject&)> isOnCamera;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void FindTagObject();
    void StartPlayBirdAni();
    void StarPlayLoseSnow();
    TypeData GetRanOffset();
    // The spot of one value; no object when its tag has none.
    TypeData GetSpot(TagObjOffset spot);
    TypeData GetObjAndOffset(const std::vector<eng::Ref<eng::GameObject>>& objs, eng::Vector2 offset, bool isTree);
    void PlayRanGird(const TypeData& data);
    void PlayBird(PlayBirdType routine, const TypeData& data);
    void RanObjPlayLoseSnow(const std::vector<eng::Ref<eng::GameObject>>& objs, eng::Vector2 offSet);
    // The skin and the animations of a routine, in order.
    struct BirdRoutine {
        const char* skin;
        std::array<const char*, 4> anims;
        size_t count;
    };
    static const BirdRoutine& Routine(PlayBirdType routine);
    bool IsBirdPlaying() const { return birdPlaying_; }
    const std::vector<eng::Ref<eng::GameObject>>& TagObjects(const char* tag) const;

    template <class V>
    void Reflect(V& v) {
        v("flagOffset", flagOffset);
        v("tree1Offset", tree1Offset);
        v("tree2Offset", tree2Offset);
        v("gateOffset", gateOffset);
        v("wareHouseOffset", wareHouseOffset);
        v("glacierForestOffset", glacierForestOffset);
        v("snowMountainMineOffset", snowMountainMineOffset);
        v("guestNumCardOffset", guestNumCardOffset);
        v("lampOffset1", lampOffset1);
        v("lampOffset2", lampOffset2);
        v("orderSystemZoneOffset", orderSystemZoneOffset);
        v("SkiLowHouseOffset1", SkiLowHouseOffset1);
        v("SkiLowHouseOffset2", SkiLowHouseOffset2);
        v("SkiLowHouseOffset3", SkiLowHouseOffset3);
        v("SkiHighHouseOffset1", SkiHighHouseOffset1);
        v("SkiHighHouseOffset2", SkiHighHouseOffset2);
        v("SkiHighHouseOffset3", SkiHighHouseOffset3);
        v("SkiHighHouseOffset4", SkiHighHouseOffset4);
    }

private:
    bool OnCamera(const eng::GameObject* obj) const;
    void RetryBirdLater();
    // The bird on stage: its routine, the step it plays and what to run at its last step and at its end.
    struct BirdPlay {
        eng::Ref<eng::SkeletonAnimation> bird;
        const BirdRoutine* routine = nullptr;
        size_t index = 0;
        const eng::TrackEntry* entry = nullptr;
        std::function<void()> followUp;
        std::function<void()> giveBack;
    };
    void PlayBirdStep();
    void OnBirdStepComplete(eng::TrackEntry& entry);
    void BirdDone();

    std::array<std::vector<eng::Ref<eng::GameObject>>, kTagNum> tagObjs_;
    bool birdPlaying_ = false;
    BirdPlay play_;
};

}  // namespace game
