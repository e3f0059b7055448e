#include <algorithm>
#include <set>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/guests/badbehaviour/BadBehaviorNodeMgr.h"
#include "game/guests/paths/PathFindingNode.h"
#include "tests/core/util/LogCapture.h"
#include "tests/guests3/Guests3Fixture.h"

namespace {

using game::BadBehaviorNodeMgr;
using game::PathFindingNode;

// The misbehaviour spots of a fresh park (only the start area open, so its first 3 spots are usable), drawn over
// and over with spots given back in between. The draws share one list of free spots, so nothing one draw found may
// reach the next.
class BadBehaviourSpotsTest : public guests3_test::Guests3Test {
protected:
    void SetUp() override {
        Guests3Test::SetUp();
        mgr = eng::GameObject::Create("spots")->AddComponent<BadBehaviorNodeMgr>();
        for (int i = 0; i < BadBehaviorNodeMgr::NODE_TOTAL_NUMBER_AFTER_UNLOCK_BUSINESSZONE; ++i) {
            spots.push_back(eng::GameObject::Create("spot")->AddComponent<PathFindingNode>());
            mgr->nodeList.emplace_back(spots.back());
        }
        RunSeconds(kFrame);
    }
    bool Usable(PathFindingNode* node) const {
        return std::find(spots.begin(), spots.begin() + kUsable, node) != spots.begin() + kUsable;
    }

    static constexpr int kUsable = BadBehaviorNodeMgr::NODE_TOTAL_NUMBER_START;
    BadBehaviorNodeMgr* mgr = nullptr;
    std::vector<PathFindingNode*> spots;
};

TEST_F(BadBehaviourSpotsTest, EachDrawTakesAFreeUsableSpotAndAGivenBackSpotIsDrawnAgain) {
    ASSERT_EQ(mgr->UsableCount(), kUsable);
    std::set<PathFindingNode*> held;
    for (int round = 0; round < 4; ++round) {
        while (held.size() < static_cast<size_t>(kUsable)) {
            PathFindingNode* drawn = mgr->GetRandomBadBehaviorNode();
            ASSERT_TRUE(drawn && Usable(drawn)) << "round " << round;
            EXPECT_TRUE(held.insert(drawn).second) << "a held spot was drawn again, round " << round;
        }
        {
            testutil::LogCapture log;
            EXPECT_EQ(mgr->GetRandomBadBehaviorNode(), nullptr) << "every usable spot is held";
            EXPECT_TRUE(log.Contains("every misbehaviour spot is held"));
        }
        // Give back all but one spot, a different one kept each round: only those come back.
        PathFindingNode* kept = spots[static_cast<size_t>(round % kUsable)];
        for (PathFindingNode* spot : std::vector<PathFindingNode*>(held.begin(), held.end()))
            if (spot != kept) {
                mgr->UnlockNode(spot);
                held.erase(spot);
            }
        ASSERT_EQ(held.size(), 1u);
    }
    for (int i = 0; i < kUsable - 1; ++i) {
        PathFindingNode* drawn = mgr->GetRandomBadBehaviorNode();
        EXPECT_TRUE(drawn && drawn != *held.begin() && Usable(drawn));
    }
    EXPECT_EQ(mgr->GetRandomBadBehaviorNode(), nullptr);
}

}  // namespace
