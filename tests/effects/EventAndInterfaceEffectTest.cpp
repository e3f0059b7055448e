/*
 * Covers the hot-sell event effects, the image material effects, the reveal of a new button and
 * the breathing scale. Three kinds of lifetime are checked: pooled coins that are given back,
 * overlays and reveals that are destroyed, and image effects that swap a material in and out.
 * Callbacks that hand over an effect may run within the call or a frame later, and the tests pin
 * down which. Page holds are counted as a balance that must return to zero.
 */
#include "EffectScene.h"
#include "engine/assets/Assets.h"
#include "engine/ui/Image.h"
#include "game/effects/EffectKeyEnum.h"
#include "game/effects/HotSellFullScreenSnowEffect.h"
#include "game/effects/HotSellGuestCoinEffect.h"
#include "game/effects/ImgEffectMgr.h"
#include "game/effects/ImgEffectPlayer.h"
#include "game/effects/ImgFocusMaskEffect.h"
#include "game/effects/LittleFlickerStar.h"
#include "game/effects/RightBottomButtonShowEffect.h"

namespace effecttest {
namespace {

using game::EffectKeyEnum;

class EventAndInterfaceEffectTest : public EffectScene {
protected:
    // Bare objects at the scene root that carry the "Device" tag. The hot-sell call gets no list
    // of devices, so they must exist before it is made.
    std::vector<eng::GameObject*> Devices(int count) {
        std::vector<eng::GameObject*> devices;
        for (int i = 0; i < count; ++i) {
            devices.push_back(eng::GameObject::Create("Device" + std::to_string(i)));
            devices.back()->SetTag("Device");
        }
        return devices;
    }
};

TEST_F(EventAndInterfaceEffectTest, HotSellCoinsSitOnEveryDeviceAndAllGoBackAtItsEnd) {
    std::vector<eng::GameObject*> devices = Devices(4);
    effects->PlayHotSellAllDeviceAndBuildingCoinEffect();
    // The pool is still empty here, so the coins need a frame to arrive.
    Frames(1);
    EXPECT_EQ(effects->HotSellCoinEffectCount(), 4u);
    for (eng::GameObject* device : devices) {
        auto coins = Named(device->transform(), EffectKeyEnum::hotSellGuestCoin);
        ASSERT_EQ(coins.size(), 1u);
        // Device coins get no offset, unlike a guest's, which sit one unit up.
        EXPECT_EQ(coins[0]->transform().localPosition().y, 0) << "at the device's origin";
    }
    // Removal takes effect within the call: the service forgets all four coins and the pool has
    // them back, with no frame between.
    effects->RemoveAllHotSellAllDeviceAndBuildingCoinEffect();
    EXPECT_EQ(effects->HotSellCoinEffectCount(), 0u);
    EXPECT_EQ(Pool(EffectKeyEnum::hotSellGuestCoin).inUse, 0);
    EXPECT_EQ(Pool(EffectKeyEnum::hotSellGuestCoin).size, 4);
    // No frame is run after this call. Four idle copies are waiting, so they are placed at once
    // and the pool stays at four.
    effects->PlayHotSellAllDeviceAndBuildingCoinEffect();
    EXPECT_EQ(effects->HotSellCoinEffectCount(), 4u) << "the next hot sell is served from the pool within the call";
    EXPECT_EQ(Pool(EffectKeyEnum::hotSellGuestCoin).size, 4) << "no new copy";
}

TEST_F(EventAndInterfaceEffectTest, AGuestsHotSellCoinsSitAboveItAndAreHandedOver) {
    eng::GameObject* guest = eng::GameObject::Create("Guest");
    auto* anchor = guest->AddComponent<game::TimeMgr>();  // any component of the guest
    game::HotSellGuestCoinEffect* got = nullptr;
    // The callback has no owner, so it is tied to no object's life; the effect it receives is what
    // the guest later uses to end the coins.
    effects->GuestPlayHotSellCoinEffect(anchor, eng::Delegate<game::HotSellGuestCoinEffect*>::Static(
                                                    "take", [&](game::HotSellGuestCoinEffect* e) { got = e; }));
    Frames(1);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->transform().parent(), &guest->transform());
    EXPECT_FLOAT_EQ(got->transform().localPosition().y, 1);
    // The receiver ends the effect itself, and that returns the copy to the pool.
    got->Remove();
    EXPECT_EQ(Pool(EffectKeyEnum::hotSellGuestCoin).inUse, 0);
}

TEST_F(EventAndInterfaceEffectTest, HotSellOverlaysAreHandedOverAndStopWithTheirOwner) {
    game::HotSellFullScreenSnowEffect* snow = nullptr;
    effects->PlayHotSellFullScreenSnowEffect(eng::Delegate<game::HotSellFullScreenSnowEffect*>::Static(
        "snow", [&](game::HotSellFullScreenSnowEffect* e) { snow = e; }));
    eng::GameObject* manager = eng::GameObject::Create("HotSellMgr");
    // This callback belongs to `manager`, whereas the snow's has no owner. The difference decides
    // what happens when the banner arrives.
    effects->PlayHotSellTopBeltEffect(eng::Delegate<game::HotSellTopBeltEffect*>::Lambda(
        manager, "belt", [](game::HotSellTopBeltEffect*) {}));
    // Destroyed before any frame runs, so the banner arrives to find its owner already gone.
    eng::Object::Destroy(manager);
    Frames(2);
    ASSERT_NE(snow, nullptr);
    EXPECT_EQ(snow->transform().parent(), &windowObj->transform());
    EXPECT_TRUE(Named(windowObj->transform(), EffectKeyEnum::hotSellTopBeltEffect).empty())
        << "a banner whose manager is gone stops at once";
    // Stopping a snow overlay destroys it rather than pooling it, so nothing of that name may
    // remain under the window canvas.
    snow->Stop();
    Frames(1);
    EXPECT_TRUE(Named(windowObj->transform(), EffectKeyEnum::hotSellFullScreenSnowEffect).empty());
}

TEST_F(EventAndInterfaceEffectTest, SolidColourCallsBackAtOnceAndShowsWhenTheShaderArrives) {
    eng::GameObject* iconObj = eng::GameObject::CreateWith<eng::RectTransform>("Icon", &pageObj->transform());
    auto* icon = iconObj->AddComponent<eng::Image>();
    std::shared_ptr<game::ImgEffectPlayer> got;
    // The player is handed over before its shader has loaded, so the caller already holds what it
    // needs to stop the effect.
    game::ImgEffectMgr::SetSolidColor(icon, {0.2f, 0.2f, 0.2f, 1}, [&](auto effect) { got = effect; });
    ASSERT_NE(got, nullptr) << "within the call";
    EXPECT_FALSE(icon->hasCustomMaterial()) << "still drawn normally";
    // The shader arrives in this frame, and only then does the image get a material of its own.
    Frames(1);
    ASSERT_TRUE(icon->hasCustomMaterial());
    EXPECT_EQ(icon->material().shaderName(), "ImgSolidColor");
    EXPECT_FLOAT_EQ(icon->material().GetColor("_MainColor").r, 0.2f);
    // Stopping puts the image back on its normal material at once.
    got->Stop();
    EXPECT_FALSE(icon->hasCustomMaterial());

    int calls = 0;
    // A null image gives one warning and no callback, so a caller must not wait for the callback
    // in that case.
    game::ImgEffectMgr::SetSolidColor(nullptr, {}, [&](auto) { ++calls; });
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(logs.Count(eng::LogLevel::Warning), 1);
}

TEST_F(EventAndInterfaceEffectTest, FocusMaskShowsOnceAndItsAlphaFollowsTheSetter) {
    eng::GameObject* maskObj = eng::GameObject::CreateWith<eng::RectTransform>("Mask", &pageObj->transform());
    auto* mask = maskObj->AddComponent<eng::Image>();
    std::shared_ptr<game::ImgFocusMaskEffect> effect;
    game::ImgEffectMgr::SetFocusPointInMask(mask, [&](auto e) { effect = e; });
    ASSERT_NE(effect, nullptr);
    // The setter writes to whichever material the image has now. Before the shader arrives that is
    // the default one.
    effect->ChangeMaskImgAlpha(0.3f);
    EXPECT_FLOAT_EQ(mask->material().GetFloat("_Transparency"), 0.3f) << "on the default material before the shader";
    // Starts the shader load with an alpha of its own, so 0.6 replaces the 0.3 set above once the
    // material is swapped.
    effect->ShowMaskImg(0.6f);
    Frames(1);
    EXPECT_EQ(mask->material().shaderName(), "ImgFocusMask");
    EXPECT_FLOAT_EQ(mask->material().GetFloat("_Transparency"), 0.6f);
    EXPECT_FLOAT_EQ(mask->material().GetFloat("_ScreenWidth"), 750);
    // A second show is ignored, alpha included, and the value stays at 0.6. After the first show
    // the alpha is changed through the setter alone.
    effect->ShowMaskImg(0.9f);
    Frames(1);
    EXPECT_FLOAT_EQ(mask->material().GetFloat("_Transparency"), 0.6f) << "the shader is loaded once per effect";
    effect->ChangeMaskImgAlpha(0.1f);
    EXPECT_FLOAT_EQ(mask->material().GetFloat("_Transparency"), 0.1f);
}

TEST_F(EventAndInterfaceEffectTest, NewButtonRevealHoldsThePageUntilItEnds) {
    std::vector<std::pair<std::string, float>> events;
    auto& bus = game::EventMgr::Instance();
    // A running balance of occupy and release events; zero means the page is free.
    int held = 0;
    bus.occupyMainPage.AddListener(eng::Delegate<eng::GameObject*>::Static("o", [&](eng::GameObject*) { ++held; }));
    bus.releaseOccupyMainPage.AddListener(
        eng::Delegate<eng::GameObject*>::Static("r", [&](eng::GameObject*) { --held; }));
    std::vector<float> completes;
    effects->PlayRightBottomButtonShowEffect(nullptr, "Orders", {200, -500}, Stamp(completes));
    // The first hold is taken by the service at the call, so the page is already held while the
    // reveal loads.
    EXPECT_EQ(held, 1) << "occupied at the call";
    Frames(1);
    // Goes back to the start of the frame in which the reveal arrived, the moment its times count
    // from.
    float start = now - kStep;
    EXPECT_TRUE(logs.Contains("fly:RightBottomButtonShowEffect"));
    // The reveal adds a hold of its own on arrival. The count then runs 2, 1 at the completion
    // (3.8 s) and 0 at the end (4.0 s).
    EXPECT_EQ(held, 2);
    EXPECT_TRUE(page().locked);
    auto found = Named(windowObj->transform(), EffectKeyEnum::rightBottomButtonShowEffect);
    ASSERT_EQ(found.size(), 1u);
    // The reveal destroys itself, so its end is seen by this reference turning empty.
    eng::Ref<eng::GameObject> reveal(found[0]);
    Run(0.6f);
    int stars = 0;
    // Counts the direct children that are both active and carry the star component; each match
    // adds 1. By 0.6 s all the stars should be showing.
    for (size_t i = 0; i < found[0]->transform().childCount(); ++i)
        stars += found[0]->transform().GetChild(i)->gameObject().activeSelf() &&
                 found[0]->transform().GetChild(i)->gameObject().GetComponent<game::LittleFlickerStar>() != nullptr;
    EXPECT_EQ(stars, game::RightBottomButtonShowEffect::kStarCount);
    // Stops after the frame that completes, before the reveal's own end 0.2 s later, so the two
    // releases can be told apart.
    RunUntil([&] { return !completes.empty(); });
    EXPECT_NEAR(completes[0] - start, 3.8f, kTolerance);
    EXPECT_EQ(held, 1) << "the service's hold ends with the completion";
    RunUntil([&] { return !reveal; });
    EXPECT_NEAR(now - start, 4.0f, kTolerance);
    EXPECT_EQ(held, 0);
    EXPECT_FALSE(page().locked);
}

TEST_F(EventAndInterfaceEffectTest, BreathScalesUpAndBackWithoutCallingBack) {
    eng::GameObject* icon = eng::GameObject::Create("CoinIcon");
    int calls = 0;
    effects->PlayBreathEffect(&icon->transform(), Count(calls), 1.3f);
    float top = 0;
    RunUntil([&] {
        // The condition doubles as a sampler: it is evaluated before each frame and keeps the
        // largest scale seen, as the peak falls somewhere inside the run.
        top = std::max(top, icon->transform().localScale().x);
        return now > 0.4f;
    });
    EXPECT_NEAR(top, 1.3f, 0.01f);
    // The scale must be back at exactly its starting size, or repeated breaths would make the icon
    // drift.
    EXPECT_FLOAT_EQ(icon->transform().localScale().x, 1);
    // The completion is accepted but not called, so nothing may depend on it to learn that the
    // breath has ended.
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace effecttest
