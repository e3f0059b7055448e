/*
 * Drives routines frame by frame and checks when each step runs and what ends a routine early.
 * Steps builds a routine that logs its step numbers into a vector, so comparing that vector after
 * some calls to Frame shows exactly how far it got. A frame lasts 1/45 s, which the timed waits
 * count on.
 */
#include "EngineFixture.h"
#include "engine/core/Routines.h"
#include "engine/core/Time.h"

namespace enginetest {
namespace {

using eng::GameObject;
using eng::Wait;

class Host : public eng::Component {};

// Records each step it runs; waits for the given kinds in turn, then ends.
eng::RoutineStep Steps(std::vector<Wait> waits, std::vector<int>& ran) {
    // The waits are copied into the routine, but ran is only referenced, so the vector must
    // outlive it. The step after the last wait ends the routine: three waits give steps 0 to 3.
    return [waits, &ran](int step) {
        ran.push_back(step);
        return step < static_cast<int>(waits.size()) ? waits[step] : Wait::Done();
    };
}

TEST_F(EngineTest, RoutineRunsItsFirstStepAtOnceAndWaitsAsAsked) {
    auto* host = GameObject::Create("host")->AddComponent<Host>();
    std::vector<int> ran;
    auto handle = host->StartRoutine(Steps({Wait::NextFrame(), Wait::EndOfFrame(), Wait::Seconds(0.1f)}, ran));
    EXPECT_EQ(ran, (std::vector<int>{0}));
    Frame();
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));  // next frame, then that frame's end
    Frame(4);                                    // 4/45 s < 0.1 s
    EXPECT_EQ(ran.size(), 3u);
    // The fifth frame brings the wait to 5/45 s, about 0.111 s, which passes 0.1 s.
    Frame();
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_FALSE(eng::Routines::IsRunning(handle));
}

TEST_F(EngineTest, ScaledWaitStallsAtTimeScaleZero) {
    auto* host = GameObject::Create("host")->AddComponent<Host>();
    std::vector<int> ran;
    host->StartRoutine(Steps({Wait::Seconds(0.05f)}, ran));
    eng::Time::timeScale = 0;
    Frame(100);
    EXPECT_EQ(ran.size(), 1u);
    eng::Time::timeScale = 1;
    // The wait starts counting only now: 4/45 s is about 0.089 s, beyond the 0.05 s asked for.
    Frame(4);
    EXPECT_EQ(ran.size(), 2u);
}

TEST_F(EngineTest, RoutineEndsWhenItsHostIsDeactivatedDisabledOrDestroyed) {
    struct Case {
        const char* name;
        void (*end)(Host&);
    };
    const Case cases[] = {
        {"deactivated", [](Host& h) { h.gameObject().SetActive(false); }},
        {"parent deactivated", [](Host& h) { h.transform().parent()->gameObject().SetActive(false); }},
        {"disabled", [](Host& h) { h.SetEnabled(false); }},
        {"destroyed", [](Host& h) { GameObject::Destroy(&h.gameObject()); }},
    };
    for (const Case& c : cases) {
        GameObject* parent = GameObject::Create("parent");
        auto* host = GameObject::Create("host", &parent->transform())->AddComponent<Host>();
        std::vector<int> ran;
        auto handle = host->StartRoutine(Steps({Wait::NextFrame(), Wait::NextFrame()}, ran));
        Frame();
        c.end(*host);
        EXPECT_FALSE(eng::Routines::IsRunning(handle)) << c.name;
        // A host that was itself deactivated stays so; otherwise host and parent are switched back
        // on, to show that an ended routine does not resume. The destroyed case still reads host
        // here, so this must come before the next frame.
        if (host->gameObject().activeSelf()) host->SetEnabled(true);
        parent->SetActive(true);
        Frame(3);
        EXPECT_EQ(ran, (std::vector<int>{0, 1})) << c.name;
        GameObject::DestroyImmediate(parent);
    }
}

TEST_F(EngineTest, StoppedRoutineNeverResumes) {
    auto* host = GameObject::Create("host")->AddComponent<Host>();
    std::vector<int> ran;
    auto handle = host->StartRoutine(Steps({Wait::Seconds(0.01f)}, ran));
    host->StopRoutine(handle);
    Frame(3);
    EXPECT_EQ(ran.size(), 1u);
}

}  // namespace
}  // namespace enginetest
