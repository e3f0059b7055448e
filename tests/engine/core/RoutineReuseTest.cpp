#include <memory>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/Routines.h"

namespace enginetest {
namespace {

using eng::GameObject;
using eng::Wait;

class Host : public eng::Component {};

// Ended routines are reused: what an ended one captured is freed, and one started afterwards begins afresh.
TEST_F(EngineTest, AnEndedRoutinesCapturesAreFreedAndALaterRoutineStartsAfresh) {
    auto* host = GameObject::Create("host")->AddComponent<Host>();
    auto captured = std::make_shared<int>(0);
    auto first = host->StartRoutine([captured](int step) { return step == 0 ? Wait::NextFrame() : Wait::Done(); });
    EXPECT_EQ(captured.use_count(), 2);
    Frame(2);
    EXPECT_FALSE(eng::Routines::IsRunning(first));
    EXPECT_EQ(captured.use_count(), 1);
    for (int round = 0; round < 3; ++round) {
        std::vector<int> ran;
        auto later = host->StartRoutine([&ran](int step) {
            ran.push_back(step);
            return step < 2 ? Wait::Seconds(0.05f) : Wait::Done();
        });
        EXPECT_NE(later.id, first.id);
        EXPECT_FALSE(eng::Routines::IsRunning(first)) << "an old handle never names a reused routine";
        EXPECT_EQ(ran, (std::vector<int>{0})) << round;
        Frame(2);  // 2/45 s: still waiting
        EXPECT_EQ(ran, (std::vector<int>{0})) << round;
        Frame(6);
        EXPECT_EQ(ran, (std::vector<int>{0, 1, 2})) << round;
        EXPECT_FALSE(eng::Routines::IsRunning(later));
        first = later;
    }
}

// Starts a routine on its host when it is destroyed.
struct StartsOnDestruction {
    Host* host;
    std::vector<int>* ran;
    std::shared_ptr<int> once = std::make_shared<int>(0);
    ~StartsOnDestruction() {
        if (!once || once.use_count() > 1) return;  // only the last copy starts one
        host->StartRoutine([ran = ran](int step) {
            ran->push_back(step);
            return step == 0 ? Wait::NextFrame() : Wait::Done();
        });
    }
};

TEST_F(EngineTest, AStepWhoseCaptureStartsARoutineWhenFreedLeavesTheRoutinesWhole) {
    auto* host = GameObject::Create("host")->AddComponent<Host>();
    std::vector<int> ran;
    std::vector<int> others;
    for (int i = 0; i < 3; ++i)
        host->StartRoutine([&others](int step) {
            others.push_back(step);
            return step < 3 ? Wait::NextFrame() : Wait::Done();
        });
    host->StartRoutine([starter = StartsOnDestruction{host, &ran}](int) { return Wait::Done(); });
    EXPECT_TRUE(ran.empty());
    Frame();  // the ended routine is cleared away: its capture starts a new one
    EXPECT_EQ(ran, (std::vector<int>{0}));
    Frame(3);
    EXPECT_EQ(ran, (std::vector<int>{0, 1}));
    EXPECT_EQ(others.size(), 12u);
}

}  // namespace
}  // namespace enginetest
