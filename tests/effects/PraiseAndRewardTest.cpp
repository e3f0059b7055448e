/*
 * Covers the effects around praise and rewards: building stars, praise stars, rising minus numbers
 * and the pieces flying in the treasure hunt. Most tests request an effect, let a frame pass for
 * it to arrive, find it by name under its parent and then compare its state or callback times with
 * fixed values. The minus numbers work differently: the effect is handed to the caller, who adds
 * numbers to it until calling Complete, after which the instance goes back to its pool. Flight
 * times follow from distance and speed.
 */
#include <algorithm>
#include <cmath>

#include "EffectScene.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/TrackEntry.h"
#include "engine/ui/Text.h"
#include "game/effects/BuildingFiveStarEffect.h"
#include "game/effects/EffectKeyEnum.h"
#include "game/effects/FlyHuntGameGainEffect.h"
#include "game/effects/GetPraiseStarEffect2.h"
#include "game/effects/ReducePraiseValueTextEffect.h"

namespace effecttest {
namespace {

using game::EffectKeyEnum;

class PraiseAndRewardTest : public EffectScene {
protected:
    // Reads the animation on track 0 and gives an empty string when nothing is playing there.
    std::string StarAnimation(game::BuildingFiveStarEffect& stars) {
        auto entry = stars.buildStarSkeletonGraphic->animationState()->GetCurrent(0);
        return entry ? entry->animationName() : "";
    }
};

TEST_F(PraiseAndRewardTest, RingStarsSitAboveTheirPointAndPlayTheirCount) {
    eng::GameObject* ring = eng::GameObject::CreateWith<eng::RectTransform>("Ring", &pageObj->transform());
    // Counts of 1, 3 and 5 play their own animation, while 0 and those above 5 fall back to the
    // five-star one.
    const std::pair<int, const char*> counts[] = {{3, "1_3"}, {0, "1_5"}, {5, "1_5"}, {1, "1_1"},
                                                   {6, "1_5"}, {13, "1_5"}};
    for (auto [count, animation] : counts) {
        int done = 0;
        effects->PlayBuildingFiveStarEffect({}, count, &ring->transform(), 1, true, Count(done));
        Frames(1);
        auto found = Named(ring->transform(), EffectKeyEnum::buildingFiveStarEffect);
        ASSERT_EQ(found.size(), 1u);
        auto* stars = found[0]->GetComponent<game::BuildingFiveStarEffect>();
        EXPECT_EQ(StarAnimation(*stars), animation) << count << " stars";
        EXPECT_FLOAT_EQ(stars->transform().localScale().x, 1);
        EXPECT_FLOAT_EQ(stars->transform().localPosition().y, 200);
        // Each round must run to its end, because the next one expects to find exactly one effect
        // under the same ring.
        Run(2);
        EXPECT_EQ(done, 1);
        EXPECT_TRUE(Named(ring->transform(), EffectKeyEnum::buildingFiveStarEffect).empty());
    }
}

TEST_F(PraiseAndRewardTest, BuildingStarsInTheParkAreScaledToTheWorld) {
    eng::GameObject* building = eng::GameObject::Create("Building");
    // A scale of 100 with the flag off must give the same local scale of 1 and height of 200 as a
    // scale of 1 with the flag on in the ring test.
    effects->PlayBuildingFiveStarEffect({}, 2, &building->transform(), 100, false, {});
    Frames(1);
    auto* stars = Named(building->transform(), EffectKeyEnum::buildingFiveStarEffect)[0]
                      ->GetComponent<game::BuildingFiveStarEffect>();
    EXPECT_FLOAT_EQ(stars->transform().localScale().x, 1);
    EXPECT_FLOAT_EQ(stars->transform().localPosition().y, 200);
}

TEST_F(PraiseAndRewardTest, MinusPraiseNumbersUseTheShortestFormAndStayUntilComplete) {
    game::ReducePraiseValueTextEffect* text = nullptr;
    effects->PlayReducePraiseValueTextEffect(
        {1, 2, 0}, eng::Delegate<game::ReducePraiseValueTextEffect*>::Static(
                       "take", [&](game::ReducePraiseValueTextEffect* effect) { text = effect; }));
    EXPECT_EQ(text, nullptr) << "handed over only when the instance arrives";
    Frames(1);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->transform().parent(), &gameScene->transform()) << "under the service's parent";
    // A reference that notices destruction. It lets the later checks accept either a destroyed
    // instance or a hidden, pooled one.
    eng::Ref<game::ReducePraiseValueTextEffect> alive(text);
    // The three values cover a whole number, a fraction and a value below one, none of which may
    // show trailing zeros.
    text->PlayOnceTextEffect(3);
    text->PlayOnceTextEffect(2.5f);
    text->PlayOnceTextEffect(0.1f);
    std::vector<std::string> shown;
    std::vector<eng::GameObject*> copies;
    for (size_t i = 0; i < text->transform().childCount(); ++i) {
        eng::GameObject& copy = text->transform().GetChild(i)->gameObject();
        // Hidden children are skipped, as the effect keeps copies that are not showing a number.
        if (!copy.activeSelf()) continue;
        copies.push_back(&copy);
        shown.push_back(copy.GetComponentInChildren<eng::Text>()->text);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"-3", "-2.5", "-0.1"}));
    Run(1.1f);
    for (eng::GameObject* copy : copies) {
        EXPECT_FALSE(copy->activeSelf()) << "hidden after its rise";
        EXPECT_FALSE(copy->isDestroyed()) << "kept until Complete";
    }
    EXPECT_NEAR(copies[0]->transform().localPosition().y, 100, 0.01f);
    // Leaves one number in mid-rise when Complete is called, so the instance goes back with a text
    // still active.
    text->PlayOnceTextEffect(4);
    text->Complete();
    Frames(1);
    EXPECT_FALSE(alive && alive->gameObject().activeInHierarchy()) << "gone from the screen";
    EXPECT_EQ(Pool(EffectKeyEnum::reducePraiseValueTextEffect).inUse, 0) << "given back with its texts";
    // The caller may still hold the pointer after Complete. A call through it must not bring the
    // returned instance back on screen.
    text->PlayOnceTextEffect(5);
    EXPECT_FALSE(alive && alive->gameObject().activeInHierarchy()) << "a late deduction shows nothing";

    // The next bad behaviour gets the instance back at the template's size, with no number left showing.
    game::ReducePraiseValueTextEffect* next = nullptr;
    effects->PlayReducePraiseValueTextEffect(
        {3, 4, 0}, eng::Delegate<game::ReducePraiseValueTextEffect*>::Static(
                       "take", [&](game::ReducePraiseValueTextEffect* effect) { next = effect; }));
    Frames(1);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next, alive.Get()) << "reused";
    // The scale must be back at the template's 0.01 and the position at the new request's, with
    // nothing carried over from the previous use.
    EXPECT_FLOAT_EQ(next->transform().localScale().x, 0.01f);
    EXPECT_FLOAT_EQ(next->transform().position().x, 3);
    auto shownNumbers = [next] {
        std::vector<std::string> numbers;
        for (size_t i = 0; i < next->transform().childCount(); ++i)
            if (eng::GameObject& copy = next->transform().GetChild(i)->gameObject(); copy.activeSelf())
                numbers.push_back(copy.GetComponentInChildren<eng::Text>()->text);
        return numbers;
    };
    EXPECT_TRUE(shownNumbers().empty());
    next->PlayOnceTextEffect(6);
    EXPECT_EQ(shownNumbers(), std::vector<std::string>{"-6"});
}

TEST_F(PraiseAndRewardTest, AMinusPraiseNumberAfterAnEndedRiseShowsItsOwnValueFromTheStart) {
    game::ReducePraiseValueTextEffect* text = nullptr;
    effects->PlayReducePraiseValueTextEffect(
        {}, eng::Delegate<game::ReducePraiseValueTextEffect*>::Static(
                "take", [&](game::ReducePraiseValueTextEffect* effect) { text = effect; }));
    Frames(1);
    ASSERT_NE(text, nullptr);
    // Collects the text and the height of each visible copy, so that a reused copy can be checked
    // for both its new number and its restarted rise.
    auto showing = [&] {
        std::vector<std::pair<std::string, float>> shown;
        for (size_t i = 0; i < text->transform().childCount(); ++i) {
            eng::GameObject& copy = text->transform().GetChild(i)->gameObject();
            if (copy.activeSelf())
                shown.emplace_back(copy.GetComponentInChildren<eng::Text>()->text, copy.transform().localPosition().y);
        }
        return shown;
    };
    text->PlayOnceTextEffect(3);
    text->PlayOnceTextEffect(2);
    // Both numbers finish their rise and hide, which leaves two copies free for reuse.
    Run(1.1f);
    const size_t children = text->transform().childCount();
    // One deduction while one earlier copy is hidden, two more while the rest rise: hidden copies come back with
    // the new number at the start of the rise, new ones are made only when every copy is showing.
    text->PlayOnceTextEffect(0.5f);
    // No frame has run since the call, so the reused copy must already be back at height 0 and not
    // where its last rise ended.
    EXPECT_EQ(showing(), (std::vector<std::pair<std::string, float>>{{"-0.5", 0}}));
    text->PlayOnceTextEffect(7);
    text->PlayOnceTextEffect(1.5f);
    // The 0.5 and the 7 take the two hidden copies. The 1.5 finds none free, so exactly one new
    // child is made.
    EXPECT_EQ(text->transform().childCount(), children + 1);
    std::vector<std::string> numbers;
    for (const auto& [number, y] : showing()) numbers.push_back(number);
    // Sorted because the order of the children depends on which copy was reused, not on the order
    // of the calls.
    std::sort(numbers.begin(), numbers.end());
    EXPECT_EQ(numbers, (std::vector<std::string>{"-0.5", "-1.5", "-7"}));
    Run(1.1f);
    EXPECT_TRUE(showing().empty()) << "each reused copy hides after its own rise";
}

TEST_F(PraiseAndRewardTest, APraiseTextArrivingAfterItsOwnerEndedIsDestroyedUnseen) {
    eng::GameObject* badBehaviour = eng::GameObject::Create("BadBehaviour");
    int handed = 0;
    // This delegate is bound to an owner, unlike the static ones in the other tests. Once the
    // owner is destroyed the callback is not run, and the text that arrives for it has to be
    // destroyed.
    effects->PlayReducePraiseValueTextEffect(
        {}, eng::Delegate<game::ReducePraiseValueTextEffect*>::Lambda(
                badBehaviour, "take", [&](game::ReducePraiseValueTextEffect*) { ++handed; }));
    eng::Object::Destroy(badBehaviour);
    Frames(2);
    EXPECT_EQ(handed, 0);
    EXPECT_TRUE(Named(gameScene->transform(), EffectKeyEnum::reducePraiseValueTextEffect).empty());
}

TEST_F(PraiseAndRewardTest, SecondPraiseStarStartsAtItsParentsOriginAndAsksForTheNextPraise) {
    int done = 0;
    effects->PlayGetPraiseStarEffect2({300, 300, 0}, {120, -80, 0}, Count(done));
    Frames(1);
    auto found = Named(windowObj->transform(), EffectKeyEnum::getPraiseStarEffect2);
    ASSERT_EQ(found.size(), 1u);
    auto* star = found[0]->GetComponent<game::GetPraiseStarEffect2>();
    // The start point of (300, 300) does not move the effect itself, which stays at its parent's
    // origin. The second point places the third star, which is hidden until its turn.
    EXPECT_FLOAT_EQ(star->transform().localPosition().x, 0);
    EXPECT_FLOAT_EQ(star->starThird->transform().localPosition().x, 120);
    EXPECT_TRUE(star->starSecond->gameObject().activeSelf());
    EXPECT_FALSE(star->starThird->gameObject().activeSelf());
    Run(3);
    // The praise bar must be asked for the next praise exactly once per star, although the effect
    // passes through several stages.
    EXPECT_EQ(page().praiseQueueCalls, 1);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(Named(windowObj->transform(), EffectKeyEnum::getPraiseStarEffect2).empty());
}

TEST_F(PraiseAndRewardTest, FirstPraiseStarFliesBackIntoItsPool) {
    std::vector<float> completes;
    effects->PlayGetPraiseStarEffect1({0, 0, 0}, {100, 400, 0}, Stamp(completes));
    Frames(1);
    // Steps back over the frame just run, to the moment of the request.
    float start = now - kStep;
    Run(1.2f);
    ASSERT_EQ(completes.size(), 1u);
    EXPECT_NEAR(completes[0] - start, 1, kTolerance);
    EXPECT_EQ(page().praiseQueueCalls, 1);
    EXPECT_EQ(Pool(EffectKeyEnum::getPraiseStarEffect1).inUse, 0);
}

TEST_F(PraiseAndRewardTest, TreasurePiecesFlyAtTwiceSpeedWhileTheEffectKeepsItsFullTime) {
    std::vector<float> landings, completes, firsts;
    // 502 units away at 251 per second: T = 2 s.
    effects->PlayFlyOneHuntGameGainEffect({0, 0, 0}, {0, 502, 0}, nullptr, 14, true, Stamp(completes), Stamp(landings),
                                          Stamp(firsts), 1);
    Frames(1);
    float start = now - kStep;
    auto found = Named(windowObj->transform(), EffectKeyEnum::flyHuntGameGainEffect);
    ASSERT_EQ(found.size(), 1u) << "moved under the window layer";
    Run(3);
    ASSERT_EQ(landings.size(), 14u);
    for (size_t i = 0; i < landings.size(); ++i)
        EXPECT_NEAR(landings[i] - start, i * 0.05f + 0.1f + 1, kTolerance) << "piece " << i;
    ASSERT_EQ(firsts.size(), 1u);
    EXPECT_EQ(firsts[0], landings[0]);
    ASSERT_EQ(completes.size(), 1u);
    // The total uses the full T of 2 s plus 0.8 s, which matches 14 steps of 0.05 s and the 0.1 s
    // delay. Doubling the speed of the pieces does not shorten it.
    EXPECT_NEAR(completes[0] - start, 2.8f, kTolerance);
}

TEST_F(PraiseAndRewardTest, PiecesAreCappedAtFourteen) {
    std::vector<float> landings, completes;
    // Twenty pieces are requested and fourteen fly. The excess is reported as one error, and the
    // effect still completes once.
    effects->PlayFlyOneHuntGameGainEffect({0, 0, 0}, {0, 251, 0}, nullptr, 20, false, Stamp(completes),
                                          Stamp(landings), {}, 1);
    Run(3);
    EXPECT_EQ(landings.size(), 14u);
    EXPECT_EQ(completes.size(), 1u);
    EXPECT_EQ(logs.Count(eng::LogLevel::Error), 1);
}

TEST_F(PraiseAndRewardTest, FourteenPiecesBurstFromTheOriginWhateverTheGain) {
    std::vector<float> landings, completes;
    // This call takes no number of pieces and no start point, so fourteen pieces from the origin
    // are expected.
    effects->PlayFlyHuntGameGainEffect({0, 251, 0}, nullptr, true, Stamp(completes), Stamp(landings), 1);
    Frames(1);
    float start = now - kStep;
    Run(2.5f);
    EXPECT_EQ(landings.size(), 14u);
    ASSERT_EQ(completes.size(), 1u);
    // At 251 units per second the distance of 251 gives a T of 1 s, and the same 0.8 s is added.
    EXPECT_NEAR(completes[0] - start, 1.8f, kTolerance);
}

}  // namespace
}  // namespace effecttest
