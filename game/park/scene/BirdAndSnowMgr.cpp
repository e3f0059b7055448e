/*
 * Runs two independent timed loops over tagged scenery. The bird loop draws a random spot, retries
 * later if it is off camera, and otherwise plays a routine of animations one after another, each
 * completion starting the next; the end of the routine draws a new spot. The snow loop re-arms
 * itself after every tick. Both read the lists that FindTagObject fills, so that has to run first,
 * and both hold the manager by reference in their delayed calls because it may be gone when they
 * fire.
 */
#include "game/park/scene/BirdAndSnowMgr.h"

#include <cstring>
#include <utility>

#include "engine/core/Delegate.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/core/time/TimeMgr.h"
#include "game/core/util/LogUtil.h"
#include "game/park/camera/InputTargetCamera.h"
#include "game/park/framework/ParkEffects.h"

namespace game {
namespace {

// Gives the position in kTags, which is also the index into tagObjs_. A tag that is not listed
// yields 0, the list of \"Flag\", so callers must pass names from kTags.
size_t TagIndex(const char* tag) {
    for (size_t i = 0; i < BirdAndSnowMgr::kTags.size(); ++i)
        if (std::strcmp(BirdAndSnowMgr::kTags[i], tag) == 0) return i;
    return 0;
}

eng::Vector3 Local(eng::Vector2 offset) { return {offset.x, offset.y, 0}; }

// A bird and a falling snow at once.
constexpr size_t kPlayedUnderSpot = 2;

}  // namespace

void BirdAndSnowMgr::Awake() { instance = this; }

void BirdAndSnowMgr::OnDestroy() {
    // Another manager may have taken the static over in its own Awake; only the current holder
    // clears it.
    if (instance == this) instance = nullptr;
}

void BirdAndSnowMgr::Start() {
    // Must come before the bird loop, which picks from these lists straight away.
    FindTagObject();
    StartPlayBirdAni();
    StarPlayLoseSnow();
}

// An empty tag is reported once here; its spots then count as off camera.
void BirdAndSnowMgr::FindTagObject() {
    for (size_t i = 0; i < kTags.size(); ++i) {
        // Cleared first, so a repeated call rebuilds the list and does not add the same objects
        // twice.
        tagObjs_[i].clear();
        for (eng::GameObject* go : eng::GameObject::FindGameObjectsWithTag(kTags[i])) {
            tagObjs_[i].emplace_back(go);
            // A bird or a falling snow is put under the spot while it plays: room for them, made once.
            go->transform().ReserveChildren(kPlayedUnderSpot);
        }
        if (tagObjs_[i].empty())
            LogUtil::LogWarn(std::string("BirdAndSnowMgr: no scene object carries the tag ") + kTags[i]);
    }
}

const std::vector<eng::Ref<eng::GameObject>>& BirdAndSnowMgr::TagObjects(const char* tag) const {
    return tagObjs_[TagIndex(tag)];
}

// A missing object counts as off camera, which lets callers pass an empty spot without checking
// it. The isOnCamera override wins when set; otherwise the answer is false until an
// InputTargetCamera exists.
bool BirdAndSnowMgr::OnCamera(const eng::GameObject* obj) const {
    if (!obj) return false;
    if (isOnCamera) return isOnCamera(*obj);
    return InputTargetCamera::instance && InputTargetCamera::instance->TickIsCamera(*obj);
}

BirdAndSnowMgr::TypeData BirdAndSnowMgr::GetObjAndOffset(const std::vector<eng::Ref<eng::GameObject>>& objs,
                                                         eng::Vector2 offset, bool isTree) {
    TypeData data;
    data.offset = offset;
    data.isTree = isTree;
    // The upper bound is excluded: three objects give an index from 0 to 2. With an empty list obj
    // stays unset and only the offset and the tree flag are filled.
    if (!objs.empty()) data.obj = objs[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(objs.size())))];
    return data;
}

// Values that share a tag, such as LampPos1 and LampPos2, differ only in the offset; which of the
// tagged objects is used is drawn separately each time.
BirdAndSnowMgr::TypeData BirdAndSnowMgr::GetSpot(TagObjOffset spot) {
    switch (spot) {
        case TagObjOffset::Flag: return GetObjAndOffset(TagObjects("Flag"), flagOffset, false);
        case TagObjOffset::Tree1: return GetObjAndOffset(TagObjects("Tree1"), tree1Offset, true);
        case TagObjOffset::Tree2: return GetObjAndOffset(TagObjects("Tree2"), tree2Offset, true);
        case TagObjOffset::Gate: return GetObjAndOffset(TagObjects("Gate"), gateOffset, false);
        case TagObjOffset::WareHouse: return GetObjAndOffset(TagObjects("WareHouse"), wareHouseOffset, false);
        case TagObjOffset::GlacierForest:
            return GetObjAndOffset(TagObjects("GlacierForest"), glacierForestOffset, false);
        case TagObjOffset::SnowMountainMine:
            return GetObjAndOffset(TagObjects("SnowMountainMine"), snowMountainMineOffset, false);
        case TagObjOffset::GuestNumCard: return GetObjAndOffset(TagObjects("GuestNumCard"), guestNumCardOffset, false);
        case TagObjOffset::LampPos1: return GetObjAndOffset(TagObjects("Lamp"), lampOffset1, false);
        case TagObjOffset::LampPos2: return GetObjAndOffset(TagObjects("Lamp"), lampOffset2, false);
        case TagObjOffset::OrderSystemZone:
            return GetObjAndOffset(TagObjects("OrderSystemZone"), orderSystemZoneOffset, false);
        case TagObjOffset::SkiLowHousePos1: return GetObjAndOffset(TagObjects("SkiLowHouse"), SkiLowHouseOffset1, false);
        case TagObjOffset::SkiLowHousePos2: return GetObjAndOffset(TagObjects("SkiLowHouse"), SkiLowHouseOffset2, false);
        case TagObjOffset::SkiLowHousePos3: return GetObjAndOffset(TagObjects("SkiLowHouse"), SkiLowHouseOffset3, false);
        case TagObjOffset::SkiHighHousePos1:
            return GetObjAndOffset(TagObjects("SkiHighHouse"), SkiHighHouseOffset1, false);
        case TagObjOffset::SkiHighHousePos2:
            return GetObjAndOffset(TagObjects("SkiHighHouse"), SkiHighHouseOffset2, false);
        case TagObjOffset::SkiHighHousePos3:
            return GetObjAndOffset(TagObjects("SkiHighHouse"), SkiHighHouseOffset3, false);
        case TagObjOffset::SkiHighHousePos4:
            return GetObjAndOffset(TagObjects("SkiHighHouse"), SkiHighHouseOffset4, false);
        case TagObjOffset::End: break;
    }
    return {};
}

BirdAndSnowMgr::TypeData BirdAndSnowMgr::GetRanOffset() {
    // Starts at 1 and stops before End. A tag with several positions has several values here, so
    // it can come up more often than a tag with one.
    return GetSpot(static_cast<TagObjOffset>(eng::Random::Range(1, static_cast<int>(TagObjOffset::End))));
}

void BirdAndSnowMgr::StartPlayBirdAni() {
    const TypeData data = GetRanOffset();
    // An unset object also ends up in the retry. Each retry draws a fresh spot and does not wait
    // for this one to come into view.
    if (OnCamera(data.obj.Get()))
        PlayRanGird(data);
    else
        RetryBirdLater();
}

void BirdAndSnowMgr::RetryBirdLater() {
    if (!TimeMgr::instance) return;
    // The delay can outlast this component, so the callback holds a reference and checks it
    // instead of using this.
    eng::Ref<BirdAndSnowMgr> self(this);
    TimeMgr::instance->DelayDo(kRetrySeconds, [self] {
        if (BirdAndSnowMgr* mgr = self.Get()) mgr->StartPlayBirdAni();
    });
}

// The routines are static, so the pointer that play_ keeps to one stays valid for the whole play.
// count says how many entries of anims are filled: kOther uses one of four and the rest are null,
// so no step may read past count.
const BirdAndSnowMgr::BirdRoutine& BirdAndSnowMgr::Routine(PlayBirdType routine) {
    static constexpr BirdRoutine kT1{"2", {"1", "2", "4"}, 3};
    static constexpr BirdRoutine kT2{"1", {"1", "3", "4"}, 3};
    static constexpr BirdRoutine kT3{"1", {"1", "2", "3", "4"}, 4};
    static constexpr BirdRoutine kT4{"2", {"1", "3", "2", "4"}, 4};
    static constexpr BirdRoutine kOther{"1", {"4"}, 1};
    switch (routine) {
        case PlayBirdType::T1: return kT1;
        case PlayBirdType::T2: return kT2;
        case PlayBirdType::T3: return kT3;
        case PlayBirdType::T4: return kT4;
    }
    return kOther;
}

void BirdAndSnowMgr::PlayRanGird(const TypeData& data) {
    // Draws 0 to 3; a value that matches no case in Routine gets the single-animation routine.
    PlayBird(static_cast<PlayBirdType>(eng::Random::Range(0, 4)), data);
}

void BirdAndSnowMgr::PlayBird(PlayBirdType routine, const TypeData& data) {
    eng::GameObject* target = data.obj.Get();
    if (!target) {
        RetryBirdLater();
        return;
    }
    // Set before the bird is delivered, so IsBirdPlaying is already true while it is being made.
    birdPlaying_ = true;
    eng::Ref<BirdAndSnowMgr> self(this);
    ParkEffects::Get().CreateBirdEffect(
        Local(data.offset), &target->transform(),
        [self, routine](eng::SkeletonAnimation* bird, std::function<void()> followUp, std::function<void()> giveBack) {
            BirdAndSnowMgr* mgr = self.Get();
            if (!mgr) {
                // With no manager left to play it, the bird is handed back here or nobody would
                // return it.
                if (giveBack) giveBack();
                return;
            }
            // One bird on stage: one still playing goes back before the new one starts.
            std::function<void()> before = std::exchange(mgr->play_.giveBack, nullptr);
            // The old giveBack was taken out above because this assignment overwrites it. The step
            // index starts at 0 and no entry is awaited yet.
            mgr->play_ = {eng::Ref<eng::SkeletonAnimation>(bird), &Routine(routine), 0, nullptr, std::move(followUp),
                          std::move(giveBack)};
            if (before) before();
            mgr->PlayBirdStep();
        },
        data.isTree);
}

// Each step listens with a member delegate and the bird's play is kept here, so a step makes nothing new.
void BirdAndSnowMgr::PlayBirdStep() {
    eng::SkeletonAnimation* ske = play_.bird.Get();
    // Covers both a bird that has vanished in mid-routine and an index past the last step.
    if (!ske || play_.index >= play_.routine->count) {
        BirdDone();
        return;
    }
    const char* anim = play_.routine->anims[play_.index];
    // The skin has to be set before Initialize, which builds the skeleton again with it.
    ske->initialSkinName = play_.routine->skin;
    ske->Initialize(true);
    // Track 0 without looping, so the completion marks the end of this step.
    auto entry = ske->animationState() ? ske->animationState()->SetAnimation(0, anim, false) : nullptr;
    if (!entry) {
        LogUtil::LogErr(std::string("BirdAndSnowMgr: the bird lacks the animation ") + anim);
        BirdDone();
        return;
    }
    // Kept only to recognise the entry in OnBirdStepComplete; it is never dereferenced.
    play_.entry = entry.get();
    // Runs as the last step starts, not when it ends: for T1 that is index 2, as \"4\" begins.
    if (play_.index + 1 == play_.routine->count && play_.followUp) play_.followUp();
    // The state's own list keeps its room across the steps (each new entry's list would start empty), and building
    // the skeleton again is safe inside the state's listeners.
    const auto listener = eng::Delegate<eng::TrackEntry&>::Method(this, &BirdAndSnowMgr::OnBirdStepComplete);
    eng::AnimationState& state = *ske->animationState();
    if (!state.OnComplete.Contains(listener)) state.OnComplete.Add(listener);
}

void BirdAndSnowMgr::OnBirdStepComplete(eng::TrackEntry& entry) {
    // The listener stays on the state across steps, so completions of entries other than the
    // awaited one are ignored.
    if (&entry != play_.entry) return;
    play_.entry = nullptr;
    // With T1 the index goes 1, 2, 3 over three completions, and 3 equals count, which ends the
    // play.
    if (++play_.index >= play_.routine->count)
        BirdDone();
    else
        PlayBirdStep();
}

void BirdAndSnowMgr::BirdDone() {
    // Moved out first, because resetting play_ would drop it. The reset also comes before the
    // call, so anything giveBack triggers finds no play in progress.
    std::function<void()> giveBack = std::move(play_.giveBack);
    play_ = {};
    if (giveBack) giveBack();
    // Must precede StartPlayBirdAni, which may set it to true again for the next bird.
    birdPlaying_ = false;
    StartPlayBirdAni();
}

void BirdAndSnowMgr::StarPlayLoseSnow() {
    if (!TimeMgr::instance) return;
    eng::Ref<BirdAndSnowMgr> self(this);
    TimeMgr::instance->DelayDo(kSnowSeconds, [self] {
        BirdAndSnowMgr* mgr = self.Get();
        if (!mgr) return;
        // Yields 2 or 3, so each kind of tree has an even chance.
        if (eng::Random::Range(2, 4) == 3)
            mgr->RanObjPlayLoseSnow(mgr->TagObjects("Tree2"), mgr->tree2Offset);
        else
            mgr->RanObjPlayLoseSnow(mgr->TagObjects("Tree1"), mgr->tree1Offset);
        // Re-armed whether or not snow was shown, so an off-camera tree only skips this tick.
        mgr->StarPlayLoseSnow();
    });
}

void BirdAndSnowMgr::RanObjPlayLoseSnow(const std::vector<eng::Ref<eng::GameObject>>& objs, eng::Vector2 offSet) {
    const TypeData data = GetObjAndOffset(objs, offSet, true);
    eng::GameObject* tree = data.obj.Get();
    // OnCamera is false for a null tree, so the dereference is reached only with an object.
    if (OnCamera(tree)) ParkEffects::Get().PlayTreeSnowEffect(Local(offSet), &tree->transform());
}

}  // namespace game
