/*
 * Drives the animation components through real engine frames without a window: skeletons in the
 * world and in the interface, clip playback with event marks, and particles. Each test builds its
 * objects in code or from a small inline template, steps a fixed number of frames and then reads
 * poses, meshes, listener calls or captured log lines. The engine is started and shut down around
 * every test. Frame counts carry the meaning throughout, as clip and animation lengths are chosen
 * to be whole numbers of steps.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/util/LogCapture.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/EngineTypes.h"
#include "engine/data/MethodRegistry.h"
#include "engine/data/Template.h"
#include "engine/data/TemplateInstantiator.h"
#include "engine/data/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using eng::GameObject;

// Thirty-two frames make one second with no rounding, so a mark or an end at 0.125, 0.25 or 0.5 s
// is reached on an exact frame and the tests can name that frame.
constexpr float kStep = 1.0f / 32;  // exact in binary

class AnimComponentsTest : public ::testing::Test {
protected:
    // Objects are created only after this, since they need a running engine. The fixed seed keeps
    // anything random the same from run to run.
    void SetUp() override {
        eng::Log::SetOutputEnabled(false);
        eng::EngineOptions options;
        options.headless = true;
        options.seed = 1;
        eng::Engine::Init(options);
    }
    void TearDown() override { eng::Engine::Shutdown(); }
    static void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) eng::Engine::RunFrame(kStep);
    }
};

// In frames, "stand1" lasts 32, "2" lasts 4 and "1" lasts 16. Each call parses a new copy, so
// tests share no data.
std::shared_ptr<eng::SkeletonData> GuestData() {
    return eng::SkeletonData::Parse(R"({"animations": [
        {"name": "stand1", "duration": 1}, {"name": "2", "duration": 0.125}, {"name": "1", "duration": 0.5}],
        "skins": [{"name": "default"}, {"name": "red", "color": [1, 0, 0]}]})",
                                    "guest");
}

TEST_F(AnimComponentsTest, WorldSkeletonCompletesOnlyOnAdvancingFramesAndRebuildsFromItsPose) {
    auto* ske = GameObject::Create("guest")->AddComponent<eng::SkeletonAnimation>();
    // Set before the data, because giving the skeleton its data starts it with this skin; the
    // animation state can be used right after that call.
    ske->initialSkinName = "red";
    ske->SetSkeletonData(GuestData());
    auto owner = std::make_shared<int>(0);
    std::vector<int> completeFrames;
    int frame = 0;
    ske->animationState()->SetAnimation(0, "2", true);  // a loop of four frames
    ske->animationState()->OnComplete.Add(
        eng::TrackEntryListener::Lambda(owner, "c", [&](eng::TrackEntry&) { completeFrames.push_back(frame); }));
    // The loop counts with the outer variable, which the listener holds by reference, so each
    // completion records the frame it happened in.
    for (frame = 1; frame <= 8; ++frame) Frame();
    EXPECT_EQ(completeFrames, (std::vector<int>{4, 8}));
    EXPECT_EQ(ske->mesh().skin, "red");
    EXPECT_EQ(ske->mesh().animation, "2");
    EXPECT_EQ(ske->mesh().builds, 8);

    // Off screen: no completion until the advance on the 22nd frame, which carries all 22 frames.
    completeFrames.clear();
    ske->SetPerformanceMode(true);
    // The eight frames before this were two whole loops, so counting starts at a loop boundary.
    // Twenty-two frames hold five whole loops of four, with two frames left over; all five
    // completions arrive together in the frame that finally advances.
    for (frame = 1; frame <= 22; ++frame) Frame();
    EXPECT_EQ(completeFrames, (std::vector<int>{22, 22, 22, 22, 22}));
    EXPECT_EQ(ske->mesh().builds, 9);  // rebuilt once, in frame 21's late pass
}

TEST_F(AnimComponentsTest, OneShotOnTrackOneThenReinitialiseLoopsTheIdleOnTrackZero) {
    auto* role = GameObject::Create("role")->AddComponent<eng::SkeletonGraphic>();
    // Together with the loop flag this starts the idle on track 0 as soon as the data is set, so
    // the tap animation on track 1 plays over it.
    role->animationName = "1";
    role->loop = true;
    role->SetSkeletonData(GuestData());
    auto owner = std::make_shared<int>(0);
    auto tap = role->animationState()->SetAnimation(1, "2", false);
    // The listener rebuilds the skeleton while its state is still being updated, which also drops
    // the entry that is reporting its completion. The update must survive losing its tracks
    // halfway through.
    tap->OnComplete.Add(eng::TrackEntryListener::Lambda(owner, "reinit", [&](eng::TrackEntry&) {
        role->Initialize(true);
        role->animationState()->SetAnimation(0, "1", true);
    }));
    // The tap lasts exactly four frames, so it completes in the last of these. The idle set by the
    // listener is still at time 0, as it is not advanced in the frame that created it, but the
    // mesh of that same frame already shows it.
    Frame(4);
    const auto& tracks = role->animationState()->tracks();
    ASSERT_EQ(tracks.size(), 1u);
    EXPECT_EQ(tracks[0]->animationName(), "1");
    EXPECT_FLOAT_EQ(tracks[0]->trackTime(), 0.0f);
    EXPECT_EQ(role->mesh().animation, "1");
}

// A guest's other-facing skeleton: read from the template with its object hidden, it starts (skin, starting
// animation) only when first shown; initialised again on the same object, it starts over from the template's skin
// and animation with none of the listeners or changes of its earlier use.
TEST_F(AnimComponentsTest, AHiddenSkeletonStartsWhenFirstShownAndStartsOverWhenInitialisedAgain) {
    eng::AssetCatalog::SetRoot(SNOWFIELD_FIXTURES "/anim");
    // Has to come before the template is instantiated, which finds component types by the names
    // written in the JSON.
    eng::RegisterEngineTypes();
    auto tpl = eng::Template::Parse(R"({"name": "Guest", "children": [{"name": "Back", "active": false,
        "components": [{"type": "SkeletonAnimation", "skeletonDataAsset": {"asset": "Skeleton/Skier.json"},
                        "initialSkinName": "green", "animationName": "walk1", "loop": true}]}]})",
                                    "Test/Guest.prefab");
    ASSERT_TRUE(tpl);
    GameObject* guest = eng::TemplateInstantiator::Instantiate(*tpl);
    ASSERT_NE(guest, nullptr);
    auto* back = guest->transform().GetChild(0)->gameObject().GetComponent<eng::SkeletonAnimation>();
    ASSERT_NE(back, nullptr);
    Frame();
    // A frame has passed and still nothing is started. The skeleton and the state are null until
    // then, so code that may meet a hidden figure has to test for it first.
    EXPECT_FALSE(back->valid());
    EXPECT_EQ(back->skeleton(), nullptr);
    EXPECT_EQ(back->animationState(), nullptr);

    // Showing the object starts the skeleton inside this call; the checks that follow run before
    // any frame.
    back->gameObject().SetActive(true);
    ASSERT_TRUE(back->valid());
    eng::AnimationState* state = back->animationState();
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(back->skeleton()->skinName(), "green");
    ASSERT_TRUE(state->GetCurrent(0));
    EXPECT_EQ(state->GetCurrent(0)->animationName(), "walk1");
    Frame();
    EXPECT_EQ(back->mesh().skin, "green");
    EXPECT_EQ(back->mesh().animation, "walk1");

    auto owner = std::make_shared<int>(0);
    int ends = 0;
    state->OnEnd.Add(eng::TrackEntryListener::Lambda(owner, "end", [&](eng::TrackEntry&) { ++ends; }));
    back->skeleton()->SetSkin("red");
    state->SetAnimation(0, "wave", false);
    // Replacing the current animation ends it at once, inside the call, without waiting for a
    // frame.
    EXPECT_EQ(ends, 1);
    Frame();
    EXPECT_EQ(back->mesh().skin, "red");
    EXPECT_EQ(back->mesh().animation, "wave");

    // Goes back to the skin and animation given by the template, not to the ones set by hand
    // since. The state object stays the same, so pointers to it remain good, but its listeners are
    // removed and have to be added again.
    back->Initialize(true);
    EXPECT_EQ(back->animationState(), state) << "the state object is kept";
    EXPECT_EQ(back->skeleton()->skinName(), "green");
    EXPECT_EQ(state->GetCurrent(0)->animationName(), "walk1");
    EXPECT_EQ(state->OnEnd.size(), 0u);
    Frame();
    // The "wave" that was cut short by the new start is not reported to the old listener either,
    // or this would be 2.
    EXPECT_EQ(ends, 1) << "no listener of the earlier use is left";
    EXPECT_EQ(back->mesh().skin, "green");
    EXPECT_EQ(back->mesh().animation, "walk1");
}

// A rig that, like a ski run's, switches its clip player off at the clip's end mark.
class Rig : public eng::Component {
public:
    void OnSpeedCut() { calls.push_back("OnSpeedCut"); }
    void OnPlayEnd() {
        calls.push_back("OnPlayEnd");
        // This switches the animator off from within its own event call, so the animator has to
        // cope with being disabled while it is still firing marks.
        GetComponent<eng::Animator>()->SetEnabled(false);
    }
    // Names of the marks answered, in the order they fired.
    std::vector<std::string> calls;
};

// Another component on the rig's object answering one of the same marks.
class Trail : public eng::Component {
public:
    void OnSpeedCut() { ++cuts; }
    int cuts = 0;
};

// Methods are registered as type and method joined by a dot. A mark that gives only "OnSpeedCut"
// can therefore reach both Rig and Trail, while "Trail.OnSpeedCut" reaches one. A type has to be
// registered along with its methods.
void RegisterRig() {
    eng::TypeRegistry::Register<Rig>("Rig");
    eng::TypeRegistry::Register<Trail>("Trail");
    eng::MethodRegistry::Register<Rig>("Rig.OnSpeedCut", &Rig::OnSpeedCut);
    eng::MethodRegistry::Register<Rig>("Rig.OnPlayEnd", &Rig::OnPlayEnd);
    eng::MethodRegistry::Register<Trail>("Trail.OnSpeedCut", &Trail::OnSpeedCut);
}

TEST_F(AnimComponentsTest, ClipEndEventCallsItsHandlerAndTheRigStaysWhereTheClipLeftIt) {
    RegisterRig();
    GameObject* go = GameObject::Create("skier");
    // The clip's second curve finds this child by its name; an empty path means the animator's own
    // object.
    GameObject::Create("Shadow", &go->transform());
    auto* rig = go->AddComponent<Rig>();
    auto* trail = go->AddComponent<Trail>();
    auto* animator = go->AddComponent<eng::Animator>();
    animator->states.push_back({"ski_Low1", eng::AnimationClip::Parse(R"({
        "curves": [{"path": "", "property": "position", "keys": [{"time": 0, "value": [18, -1, 0]}, {"time": 1, "value": [10, -9, 0]}]},
                   {"path": "Shadow", "property": "scale", "keys": [{"time": 0, "value": [1, 1, 1]}, {"time": 1, "value": [2, 2, 1]}]}],
        "events": [{"time": 0.5, "function": "OnSpeedCut"}, {"time": 1, "function": "OnPlayEnd"}]})",
                                                                      "ski_Low1")});
    // Halves the clip's progress: 32 frames are one second but move the clip by 0.5.
    animator->speed = 0.5f;
    ASSERT_TRUE(animator->Play("ski_Low1"));
    Frame(32);  // 1 s at half speed: half way
    EXPECT_EQ(rig->calls, (std::vector<std::string>{"OnSpeedCut"}));
    EXPECT_EQ(trail->cuts, 1) << "a bare mark calls every registered type that has the method";
    // Half way from 18 to 10 is 14, and from -1 to -9 is -5.
    EXPECT_EQ(go->transform().localPosition(), eng::Vector3(14, -5, 0));
    // At half speed the second half of the clip takes 32 frames. The handler then switches the
    // animator off, so the last eight frames change nothing and the object keeps the clip's final
    // pose.
    Frame(40);
    EXPECT_EQ(rig->calls, (std::vector<std::string>{"OnSpeedCut", "OnPlayEnd"}));
    EXPECT_FALSE(animator->enabled());
    EXPECT_FALSE(animator->isPlaying());
    EXPECT_EQ(go->transform().localPosition(), eng::Vector3(10, -9, 0));
    EXPECT_EQ(go->transform().GetChild(0)->localScale(), eng::Vector3(2, 2, 1));

    // Enabled and played again: the speed set before is kept, the clip starts over.
    animator->SetEnabled(true);
    // An unknown state is refused with false, without an exception.
    EXPECT_FALSE(animator->Play("nope"));
    ASSERT_TRUE(animator->Play("ski_Low1"));
    Frame(1);
    // One frame at half speed puts the clip at 1/64 s, which shows both that it began again from 0
    // and that the speed of 0.5 outlived the disabling.
    EXPECT_FLOAT_EQ(animator->player().time(), kStep * 0.5f);
}

TEST_F(AnimComponentsTest, ClipColourAndSpriteKeysReachTheSpriteRendererAndQualifiedEventsCallOneType) {
    RegisterRig();
    testutil::LogCapture log;
    GameObject* go = GameObject::Create("coin");
    auto* rig = go->AddComponent<Rig>();
    auto* trail = go->AddComponent<Trail>();
    auto* renderer = go->AddComponent<eng::SpriteRenderer>();
    auto* animator = go->AddComponent<eng::Animator>();
    animator->states.push_back({"spin", eng::AnimationClip::Parse(R"({
        "curves": [{"path": "", "property": "color", "keys": [{"time": 0, "value": [1, 1, 1, 1]}, {"time": 1, "value": [1, 0, 0, 0]}]},
                   {"path": "", "property": "sprite", "keys": [{"time": 0, "sprite": "Texture/Coin/coin1.png"},
                                                               {"time": 0.5, "sprite": "Texture/Coin/coin2.png"}]}],
        "events": [{"time": 0.25, "function": "Trail.OnSpeedCut"}, {"time": 0.75, "function": "OnNothing"}]})",
                                                                  "spin")});
    ASSERT_TRUE(animator->Play("spin"));
    // Frame 8 lands exactly on the mark at 0.25, which fires in the frame that reaches it. Green
    // and alpha fall from 1 to 0 over the second, so a quarter of the way in they stand at 0.75.
    Frame(8);  // 0.25 s
    ASSERT_TRUE(renderer->sprite);
    EXPECT_EQ(renderer->sprite->name, "coin1");
    EXPECT_FLOAT_EQ(renderer->color.g, 0.75f);
    EXPECT_FLOAT_EQ(renderer->color.a, 0.75f);
    EXPECT_EQ(trail->cuts, 1);
    EXPECT_TRUE(rig->calls.empty());
    // In all 24 frames have run. Sprite keys are not blended: the picture stays coin1 until the
    // key at 0.5 and is coin2 from there on. The mark at 0.75 has no handler and only leaves a
    // warning.
    Frame(16);  // 0.75 s
    EXPECT_EQ(renderer->sprite->name, "coin2");
    EXPECT_FLOAT_EQ(renderer->color.g, 0.25f);
    EXPECT_TRUE(log.Contains("Clip event without a handler: OnNothing"));
}

// A bare mark calls the components the object has when the mark fires: one added later answers from the next
// mark on, a destroyed one no longer does, and each clip's marks keep their own handlers when states take turns.
TEST_F(AnimComponentsTest, BareMarksCallTheComponentsTheObjectHasWhenTheyFire) {
    RegisterRig();
    testutil::LogCapture log;
    GameObject* go = GameObject::Create("skier");
    auto* rig = go->AddComponent<Rig>();
    auto* animator = go->AddComponent<eng::Animator>();
    animator->states.push_back({"cut", eng::AnimationClip::Parse(
        R"({"length": 1, "loop": true, "events": [{"time": 0.5, "function": "OnSpeedCut"}]})", "cut")});
    animator->states.push_back({"other", eng::AnimationClip::Parse(R"({"length": 1, "loop": true, "events": [
        {"time": 0.25, "function": "OnNothing"}, {"time": 0.5, "function": "OnSpeedCut"}]})", "other")});
    ASSERT_TRUE(animator->Play("cut"));
    // Every batch of 32 frames in this test is one full loop, so it passes the mark at 0.5 exactly
    // once and adds one call to the rig.
    Frame(32);  // 1 s: the mark at 0.5
    EXPECT_EQ(rig->calls.size(), 1u);
    auto* trail = go->AddComponent<Trail>();
    Frame(32);  // the mark at 1.5
    EXPECT_EQ(rig->calls.size(), 2u);
    EXPECT_EQ(trail->cuts, 1);
    ASSERT_TRUE(animator->Play("other"));
    // The first mark of this clip has no handler and the second one does. If handlers were kept by
    // position alone across clips, the two clips would mix them up.
    Frame(32);
    EXPECT_EQ(rig->calls.size(), 3u);
    EXPECT_EQ(trail->cuts, 2);
    EXPECT_EQ(log.Count(eng::LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("Clip event without a handler: OnNothing (on skier)"));
    // The pointer must not be read after this, so from here on only the rig's calls are checked.
    eng::Object::Destroy(trail);
    Frame(32);
    EXPECT_EQ(rig->calls.size(), 4u);
    // The warning returns each time the unanswered mark fires, not just the first time.
    EXPECT_EQ(log.Count(eng::LogLevel::Warning), 2);
    ASSERT_TRUE(animator->Play("cut"));
    Frame(32);
    // Five batches, five calls: the rig answered once in each, whichever clip was playing and
    // whatever else was on the object.
    EXPECT_EQ(rig->calls, std::vector<std::string>(5, "OnSpeedCut"));
    EXPECT_EQ(log.Count(eng::LogLevel::Warning), 2);
}

// Another type answering the mark, registered only after the clip's marks have fired.
class LateTrail : public eng::Component {
public:
    // Left out of RegisterRig on purpose: the test that uses it needs a type which is still
    // unknown when the marks first fire.
    void OnSpeedCut() { ++cuts; }
    int cuts = 0;
};

// The handlers a clip's marks call are worked out once per clip, for every animator playing it; a type or method
// registered later is still reached from the next mark on, and objects without it are not affected.
TEST_F(AnimComponentsTest, MarksOfAClipSharedByAnimatorsReachTypesRegisteredAfterTheyFirstFired) {
    RegisterRig();
    // A single clip object handed to both animators, so anything worked out for its marks is
    // shared between them.
    auto clip = eng::AnimationClip::Parse(
        R"({"length": 1, "loop": true, "events": [{"time": 0.5, "function": "OnSpeedCut"}]})", "cut");
    std::vector<Rig*> rigs;
    std::vector<eng::Animator*> animators;
    for (const char* name : {"first", "second"}) {
        GameObject* go = GameObject::Create(name);
        rigs.push_back(go->AddComponent<Rig>());
        animators.push_back(go->AddComponent<eng::Animator>());
        animators.back()->states.push_back({"cut", clip});
        ASSERT_TRUE(animators.back()->Play("cut"));
    }
    // The first firing happens while only Rig and Trail are registered, so handlers worked out now
    // cannot include the late type.
    Frame(32);
    EXPECT_EQ(rigs[0]->calls.size(), 1u);
    EXPECT_EQ(rigs[1]->calls.size(), 1u);
    eng::TypeRegistry::Register<LateTrail>("LateTrail");
    eng::MethodRegistry::Register<LateTrail>("LateTrail.OnSpeedCut", &LateTrail::OnSpeedCut);
    // Only the second object gets the component. The first has to go on as before, with one more
    // call on its rig and none for the new type.
    auto* late = animators[1]->gameObject().AddComponent<LateTrail>();
    Frame(32);
    EXPECT_EQ(late->cuts, 1);
    EXPECT_EQ(rigs[0]->calls.size(), 2u);
    EXPECT_EQ(rigs[1]->calls.size(), 2u);
}

TEST_F(AnimComponentsTest, ParticlesPlayOnActivationAndFollowTheirSimulationSpace) {
    GameObject* canvas = GameObject::Create("canvas");
    GameObject* local = GameObject::Create("local");
    GameObject* world = GameObject::Create("world");
    GameObject* custom = GameObject::Create("custom");
    std::vector<eng::ParticleSystem*> systems;
    for (GameObject* go : {local, world, custom}) {
        // Hidden first, so the settings and the simulation space are in place before the system
        // starts playing on activation.
        go->SetActive(false);
        auto* ps = go->AddComponent<eng::ParticleSystem>();
        ps->settings.rateOverTime = 0;
        ps->settings.startSpeed = 0;
        ps->settings.startLifetime = 10;
        // One particle at time 0. With no steady rate, no speed and a life of ten seconds, it is
        // the only one and stays where it was born, so any movement seen later comes from its
        // space.
        ps->settings.bursts = {{0, 1}};
        systems.push_back(ps);
    }
    systems[1]->SetSimulationSpace(eng::ParticleSimulationSpace::World);
    systems[2]->SetSimulationSpace(eng::ParticleSimulationSpace::Custom, &canvas->transform());
    for (GameObject* go : {local, world, custom}) go->SetActive(true);
    Frame();
    for (auto* ps : systems) {
        ASSERT_EQ(ps->particles().size(), 1u);
        // Moved only after the particles were born at the origin; an earlier move would give the
        // three spaces the same result.
        ps->transform().SetPosition({5, 0, 0});
    }
    canvas->transform().SetPosition({0, 3, 0});
    EXPECT_EQ(systems[0]->WorldPosition(systems[0]->particles()[0]), eng::Vector3(5, 0, 0));  // moves with its emitter
    EXPECT_EQ(systems[1]->WorldPosition(systems[1]->particles()[0]), eng::Vector3(0, 0, 0));  // stays put
    EXPECT_EQ(systems[2]->WorldPosition(systems[2]->particles()[0]), eng::Vector3(0, 3, 0));  // follows the canvas

    // Sizes follow the emitter's scale in every space, measured in world units.
    canvas->transform().SetLocalScale({0.5f, 0.5f, 0.5f});
    for (auto* ps : systems) {
        ps->transform().SetLocalScale({-2, 2, 2});  // mirrored, as a figure facing the other way
        // Clearing removes the particle born under the old scale, which would otherwise still be
        // there beside the new one. Stopping and playing start the system again, so its burst at
        // time 0 fires once more.
        ps->Clear();
        ps->Stop();
        ps->Play();
    }
    Frame();
    for (auto* ps : systems) {
        ASSERT_EQ(ps->particles().size(), 1u);
        // The same size in all three spaces: the mirrored x scale of -2 does not make it negative,
        // and the canvas at half scale does not shrink the system that follows it.
        EXPECT_FLOAT_EQ(ps->WorldSize(ps->particles()[0]), 0.2f);
    }

    systems[0]->Stop(true);
    EXPECT_FALSE(systems[0]->isPlaying());
    // No test setting touches the duration, so this is its default.
    EXPECT_FLOAT_EQ(systems[0]->duration(), 5.0f);
}

}  // namespace
