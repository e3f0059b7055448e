/*
 * Holds the one main page and the one park that effects talk to, in a single Wiring. Reads and
 * Wire calls alike go through Current(), which fills an empty slot with a neutral object, so
 * MainPage() and Park() can return references without a null check. A reference is good only while
 * its object stays wired, so fetch it again in delayed callbacks instead of keeping it.
 */
#include "game/effects/EffectSeams.h"

#include "engine/core/Registry.h"

namespace game {
namespace {

class NoMainPage : public IEffectMainPage {
public:
    eng::Transform* Root() override { return nullptr; }
    eng::Vector3 WorldToLocalPos(eng::Vector3 world) override { return world; }
    eng::Vector2 ScreenSize() override { return {}; }
    void LockFullScreen(float) override {}
    void UnlockFullScreen() override {}
    eng::Vector3 GetCoinImgPos() override { return {}; }
    void PlayCoinScaleEffect() override {}
    eng::Vector3 GetRatingButtonPos() override { return {}; }
    void SetRatingButtonSprite(std::shared_ptr<eng::Sprite>) override {}
    void GetQueueDataPlayEffect() override {}
};

class NoPark : public IEffectPark {
public:
    bool TickIsCamera(eng::Vector3) override { return false; }
    std::shared_ptr<void> AddStaticSkeletonsToCullingGrid(eng::GameObject&,
                                                          const std::vector<eng::Ref<eng::SkeletonAnimation>>&) override {
        return nullptr;
    }
    IZoneUnlockEffect* GetZoneUnlockTarget(int) override { return nullptr; }
    IZoneUnlockEffect* GetArchitectureByType(int) override { return nullptr; }
    eng::Vector2 GetHotSellFlyCoinLocalPosInGameUI() override { return {}; }
    BigNumber GetCurBiddingReward() override { return {}; }
};

struct Wiring {
    std::shared_ptr<IEffectMainPage> mainPage;
    std::shared_ptr<IEffectPark> park;
};

Wiring& Current() {
    // Built on first use and not deleted, so the pointer held by the registry callback stays
    // valid; that callback empties both slots when it runs.
    static Wiring* wiring = [] {
        auto* w = new Wiring;
        eng::Registry::Add([w] { *w = Wiring{}; });
        return w;
    }();
    // Checked on each call, not just at creation, because the registry callback or a null given to
    // a Wire function leaves a slot empty.
    if (!wiring->mainPage) wiring->mainPage = std::make_shared<NoMainPage>();
    if (!wiring->park) wiring->park = std::make_shared<NoPark>();
    return *wiring;
}

}  // namespace

IEffectMainPage& EffectSeams::MainPage() { return *Current().mainPage; }
IEffectPark& EffectSeams::Park() { return *Current().park; }
void EffectSeams::WireMainPage(std::shared_ptr<IEffectMainPage> mainPage) { Current().mainPage = std::move(mainPage); }
void EffectSeams::WirePark(std::shared_ptr<IEffectPark> park) { Current().park = std::move(park); }

}  // namespace game
