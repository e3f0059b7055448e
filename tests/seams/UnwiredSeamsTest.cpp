#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "game/effects/IZoneUnlockEffect.h"
#include "game/park/framework/ParkEffects.h"
#include "game/ui/IMainPageEffects.h"
#include "game/ui/upgrade/IUpgradePark.h"
#include "tests/core/util/LogCapture.h"

namespace {

using Done = std::function<void()>;

// A zone that writes down what the build did to it.
class ZoneRecord : public game::IZoneUnlockEffect {
public:
    std::vector<std::string> steps;
    void PlayGuardrailEffect() override { steps.push_back("guardrail"); }
    void OnZoneUnlockEffectComplete() override { steps.push_back("cover gone"); }
    void OnViewZoneScene() override { steps.push_back("zone shown"); }
};

class UnwiredSeamsTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::EngineOptions options;
        options.headless = true;
        eng::Engine::Init(options);
        game::ParkEffects::Set(nullptr);
        game::IMainPageEffects::Install(nullptr);
        game::IUpgradePark::Install(nullptr);
    }
    void TearDown() override { eng::Engine::Shutdown(); }
};

struct Call {
    const char* what;
    std::function<void(Done)> call;
};

// Whatever start-up has not wired answers with an error line naming the call, and every completion still comes,
// once and at once, so that no presentation or page waits for good.
TEST_F(UnwiredSeamsTest, EveryCallLogsAnErrorAndStillCompletesOnce) {
    eng::GameObject* holder = eng::GameObject::Create("holder");
    auto* mask = holder->AddComponent<eng::Image>();
    const Call calls[] = {
        {"camera focus", [](Done d) { game::IUpgradePark::Get().FocusByParkObjId(game::parkObjIdEnum(10001), d); }},
        {"build presentation queue",
         [](Done d) { game::IUpgradePark::Get().TryPlayZoneEffect(game::parkObjIdEnum(10001), d); }},
        {"the coin flight", [](Done d) { game::ParkEffects::Get().PlayFlyCoinToCoinUIEffect({}, d, {}); }},
        {"the device unlock burst", [](Done d) { game::ParkEffects::Get().PlayDeviceUnlockEffect({}, {}, d); }},
        {"the picture swap",
         [](Done d) { game::ParkEffects::Get().PlayDeviceUpgradeTransformEffect(nullptr, {}, {}, {}, d, 1, 1, 0); }},
        {"the device drop", [](Done d) { game::ParkEffects::Get().PlayUnlockDeviceDropEffect({}, {}, d, true, 0, 0, 1); }},
        {"the praise star", [](Done d) { game::IMainPageEffects::Get().PlayGetPraiseStarEffect1({}, {}, d); }},
        {"the praise star", [](Done d) { game::IMainPageEffects::Get().PlayGetPraiseStarEffect2({}, {}, d); }},
        {"the reveal of Orders",
         [](Done d) { game::IMainPageEffects::Get().PlayRightBottomButtonShowEffect(nullptr, "Orders", {}, d); }},
        {"the focus mask",
         [mask](Done d) { game::IMainPageEffects::Get().SetFocusPointInMask(*mask, [d](eng::Image&) { d(); }); }},
    };
    for (const Call& c : calls) {
        testutil::LogCapture logs;
        int done = 0;
        c.call([&done] { ++done; });
        EXPECT_EQ(done, 1) << c.what;
        EXPECT_EQ(logs.Count(eng::LogLevel::Error), 1) << c.what;
        EXPECT_TRUE(logs.Contains(std::string(c.what)) && logs.Contains("is not wired")) << c.what;
    }
}

// The park is left as the build would leave it: the dropped objects shown, the zone's cover gone and its scene
// shown (its guard rail, a picture only, is skipped), then the completion.
TEST_F(UnwiredSeamsTest, AnUnwiredBuildStillShowsWhatItUnlocks) {
    testutil::LogCapture logs;
    eng::GameObject* device = eng::GameObject::Create("device");
    device->SetActive(false);
    game::ParkEffects::Get().PlayUnlockDeviceDropEffect({device, nullptr}, {}, nullptr, true, 0, 0, 1);
    EXPECT_TRUE(device->activeSelf());

    ZoneRecord zone;
    bool done = false;
    game::ParkEffects::Get().PlayZoneUnlockEffect(zone, {}, [&] {
        done = true;
        zone.steps.push_back("complete");
    });
    EXPECT_EQ(zone.steps, (std::vector<std::string>{"cover gone", "zone shown", "complete"}));
    EXPECT_TRUE(done);
    EXPECT_EQ(game::IUpgradePark::Get().FocusPosition(game::parkObjIdEnum(10001)), eng::Vector3{});
    EXPECT_EQ(logs.Count(eng::LogLevel::Error), 3);
}

}  // namespace
