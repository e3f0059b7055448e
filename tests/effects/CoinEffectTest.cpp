/*
 * Checks the coin effects: flights to the coin counter, the coin shower, rising amount texts and
 * the tutorial coins. Flights and showers destroy themselves when done, so tests watch them
 * through references that turn empty, while texts and tutorial coins go back to a pool whose
 * counts are read. Effects played through the service need a frame to arrive before they can be
 * found by name. Times are compared with a tolerance of two frames.
 */
#include "EffectScene.h"
#include "engine/data/Template.h"
#include "engine/data/TemplateInstantiator.h"
#include "engine/assets/Assets.h"
#include "engine/ui/Text.h"
#include "game/effects/EffectKeyEnum.h"
#include "game/effects/FlyCoinOnUIEffect.h"
#include "game/effects/FlyManyCoinEffect.h"
#include "game/effects/GetCoinTextEffect2.h"

namespace effecttest {
namespace {

using game::EffectKeyEnum;

class CoinEffectTest : public EffectScene {
protected:
    // A copy of a shipped template, made at once under `parent`.
    template <class T>
    T* Make(const std::string& key, eng::Transform& parent) {
        // Loads and instantiates within the call, so a test can change the object before any frame
        // runs. A missing asset, or one that is no template, gives null.
        auto source = std::dynamic_pointer_cast<eng::Template>(eng::Assets::LoadNow("Effect/" + key + ".prefab"));
        if (!source) return nullptr;
        eng::GameObject* obj = eng::TemplateInstantiator::Instantiate(*source, &parent);
        return obj ? obj->GetComponent<T>() : nullptr;
    }
};

TEST_F(CoinEffectTest, ThreeCoinsLandOneAfterAnotherAndTheFlightEndsAfterTheLast) {
    auto* flight = Make<game::FlyCoinOnUIEffect>(EffectKeyEnum::flyCoinOnUIEffect, windowObj->transform());
    ASSERT_NE(flight, nullptr);
    ASSERT_GE(flight->coinList.size(), 3u);
    // The surplus coins are destroyed while the list still points at them; only then is the list
    // cut to three, so the flight never meets a destroyed coin.
    for (size_t i = 3; i < flight->coinList.size(); ++i) eng::Object::Destroy(&flight->coinList[i]->gameObject());
    flight->coinList.resize(3);
    // Turns empty when the flight is destroyed, which the raw pointer can't show.
    eng::Ref<game::FlyCoinOnUIEffect> alive(flight);
    std::vector<float> landings, completes;
    flight->PlayGameEffectByLocalPos({200, 500}, {-100, -200}, Stamp(completes), Stamp(landings));
    Run(1.9f);
    ASSERT_EQ(landings.size(), 3u);
    // Landings are 0.2 s apart. The end follows 0.1 s after the last: for three coins 3 * 0.2 +
    // 1.1 = 1.7 s.
    const float expected[] = {1.2f, 1.4f, 1.6f};
    for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(landings[i], expected[i], kTolerance) << "coin " << i;
    ASSERT_EQ(completes.size(), 1u);
    EXPECT_NEAR(completes[0], 1.7f, kTolerance);
    EXPECT_FALSE(alive) << "destroyed after its completion";
}

TEST_F(CoinEffectTest, TheFlightGoesFromThePaymentToTheCoinCounter) {
    std::vector<float> landings, completes;
    effects->PlayFlyCoinToCoinUIEffect({1, -2, 0}, Stamp(completes), Stamp(landings));
    Frames(1);
    auto found = Named(windowObj->transform(), EffectKeyEnum::flyCoinOnUIEffect);
    ASSERT_EQ(found.size(), 1u);
    auto* flight = found[0]->GetComponent<game::FlyCoinOnUIEffect>();
    // Copied now, because the flight destroys itself after completing and can't be asked later.
    size_t coins = flight->coinList.size();
    eng::Transform& first = flight->coinList[0]->transform();
    eng::Vector3 start = first.localPosition();
    // The expected start is the payment's world position converted through the main page's canvas.
    eng::Vector3 from = page().WorldToLocalPos({1, -2, 0});
    EXPECT_NEAR(start.x, from.x, 0.01f);
    EXPECT_NEAR(start.y, from.y, 0.01f);
    float arrived = now;
    // The completion is due at coins * 0.2 + 1.1 s, so this run ends a tenth of a second after it.
    Run(coins * 0.2f + 1.2f);
    EXPECT_EQ(landings.size(), coins);
    ASSERT_EQ(completes.size(), 1u);
    EXPECT_NEAR(completes[0] - arrived, coins * 0.2f + 1.1f, kTolerance);
}

TEST_F(CoinEffectTest, TheShowerPulsesTheCounterPerCoinAndCompletesWithTheLastLanding) {
    int completes = 0;
    float completedAt = -1;
    eng::Ref<eng::GameObject> lastCoin;
    bool lastLandedAtComplete = false;
    // The callback reads `lastCoin` by reference. It is filled in below once the shower has
    // arrived, well before the completion at about 2.8 s.
    effects->PlayFlyManyCoinEffect(game::EffectCallback::Static("shower", [&] {
        ++completes;
        completedAt = now;
        // The coin must still exist and already be hidden, which proves that completion comes
        // after the last landing but before the shower is destroyed.
        lastLandedAtComplete = lastCoin && !lastCoin->activeSelf();
    }));
    Frames(1);
    auto found = Named(pageObj->transform(), EffectKeyEnum::flyManyCoinEffect);
    ASSERT_EQ(found.size(), 1u);
    auto* shower = found[0]->GetComponent<game::FlyManyCoinEffect>();
    ASSERT_EQ(shower->golds.size(), 19u);
    lastCoin = &shower->golds.back()->gameObject();
    eng::Ref<eng::GameObject> mask(&shower->mask->gameObject());
    float start = now;
    Run(1.5f + kTolerance);
    EXPECT_FALSE(mask->activeSelf()) << "the mask is gone by 1.5 s";
    Run(2);
    // One pulse for each of the 19 coins.
    EXPECT_EQ(page().coinPulses, 19);
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(lastLandedAtComplete) << "complete runs in the frame the last coin lands";
    EXPECT_NEAR(completedAt - start, 2.8f, 0.1f);
    EXPECT_FALSE(lastCoin) << "the shower destroyed itself";
}

TEST_F(CoinEffectTest, CoinTextShowsTheAmountAndATagOnlyAboveOnePointFive) {
    struct Case {
        double amount;
        float multiple;
        const char* text;
    };
    // The tag needs a multiple strictly above 1.5: 1.5 shows none, 1.51 does. The amount is not
    // multiplied by it, so 390 at 2.5 still reads +390.
    const Case cases[] = {
        {390, 1, "+390"},
        {2500000, 2, "+2.5m<color=#80f66c><size=36>\u00d72</size></color>"},
        {390, 1.5f, "+390"},
        {390, 1.51f, "+390<color=#80f66c><size=36>\u00d71.51</size></color>"},
        {390, 2.5f, "+390<color=#80f66c><size=36>\u00d72.5</size></color>"},
    };
    for (const Case& c : cases) {
        effects->PlayGetCoinTextEffect({0, 1, 0}, game::BigNumber(c.amount), c.multiple);
        Frames(1);
        auto shown = Named(effects->transform(), EffectKeyEnum::getCoinTextEffect2);
        ASSERT_FALSE(shown.empty());
        auto* text = shown.back()->GetComponent<game::GetCoinTextEffect2>()->text.Get();
        EXPECT_EQ(text->text, c.text) << c.amount << " x" << c.multiple;
        // A text rises for one second, so this lets it return to the pool before the next case
        // looks for its own.
        Run(1.1f);
    }
    EXPECT_EQ(Pool(EffectKeyEnum::getCoinTextEffect2).inUse, 0) << "each rose for a second and went back";
}

TEST_F(CoinEffectTest, CoinTextIsShownOnlyStrictlyInsideTheView) {
    float halfWidth = camera->View().HalfWidth();
    float halfHeight = camera->View().HalfHeight();
    // The first three points lie exactly on an edge, at about 3.75 across or 6.67 up, and the last
    // lies one unit beyond. All count as outside because the view test uses strict comparisons.
    const eng::Vector3 outside[] = {{halfWidth, 0, 0}, {-halfWidth, 0, 0}, {0, halfHeight, 0}, {0, -halfHeight - 1, 0}};
    for (eng::Vector3 pos : outside) effects->PlayGetCoinTextEffect(pos, game::BigNumber(5), 1);
    Frames(1);
    // A rejected position must not even create the pool, so the test is made before anything is
    // fetched.
    EXPECT_FALSE(pools->CheckHasObjPoolCreate(EffectKeyEnum::getCoinTextEffect2)) << "nothing fetched on the edges";
    effects->PlayGetCoinTextEffect({halfWidth - 0.01f, halfHeight - 0.01f, 0}, game::BigNumber(5), 1);
    Frames(1);
    EXPECT_EQ(Pool(EffectKeyEnum::getCoinTextEffect2).inUse, 1);
}

TEST_F(CoinEffectTest, TutorialCoinsShowOnTopThenAgainOnTheSceneLayer) {
    effects->PlayGetCoinEffectForTutorial({0, 0, 0}, game::BigNumber(100));
    Frames(1);
    EXPECT_EQ(Pool(EffectKeyEnum::getCoin).inUse, 1);
    EXPECT_EQ(Pool(EffectKeyEnum::getCoinTextEffect).inUse, 1);
    auto particles = Named(effects->transform(), EffectKeyEnum::getCoin)[0]->GetComponent<eng::ParticleSystem>();
    EXPECT_EQ(particles->sortingLayerName, "Top");
    Run(2.05f);
    // The first particles are still out when the second ones start, so two are in use, while the
    // one-second text has already been returned.
    EXPECT_EQ(Pool(EffectKeyEnum::getCoin).inUse, 2) << "shown once more 2 s after the first arrival";
    EXPECT_EQ(Pool(EffectKeyEnum::getCoinTextEffect).inUse, 1) << "the first text is back, the second one rises";
    Run(4);
    EXPECT_EQ(Pool(EffectKeyEnum::getCoin).inUse, 0);
    // Copies given back hang under the pool manager. They must have left the "Top" layer, or a
    // later use would be drawn there.
    for (eng::GameObject* coin : Named(pools->transform(), EffectKeyEnum::getCoin))
        EXPECT_EQ(coin->GetComponent<eng::ParticleSystem>()->sortingLayerName, "GameSceneTop");
}

}  // namespace
}  // namespace effecttest
