/*
 * Gives each guest test a freshly started engine and the means to make guests and move time on.
 * SetUp empties the registry, registers the types again and starts the engine; TearDown also puts
 * back the process-wide state that a test may have changed. Nothing moves by itself between calls:
 * time passes only as a test runs frames.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/data/EngineTypes.h"
#include "engine/data/Template.h"
#include "engine/data/TemplateInstantiator.h"
#include "engine/ui/UiTypes.h"
#include "game/core/events/EventMgr.h"
#include "game/core/time/TimeMgr.h"
#include "game/features/events/HotSellMgr.h"
#include "game/guests/Guest.h"
#include "game/guests/behaviours/GuestBehaviourCtrlBase.h"
#include "game/guests/behaviours/GuestBehaviourMainCtrl.h"
#include "game/startup/GameTypes.h"
#include "tests/core/util/LogCapture.h"

namespace guesttest {

// A behaviour that only records that it was entered; the guest then stands wherever the test walks it.
class HoldCtrl : public game::GuestBehaviourCtrlBase {
public:
    using GuestBehaviourCtrlBase::GuestBehaviourCtrlBase;
    void EnterBehaviour() override {
        GuestBehaviourCtrlBase::EnterBehaviour();
        ++entered;
    }
    // Static because the controllers are made inside the registered factory, out of a test's
    // reach. It counts entries over all guests of a test, and SetUp sets it back to zero.
    static inline int entered = 0;
};

// A headless engine with the timer service, stepped at 45 frames a second, and guests made from the shipped
// guest templates. A guest given [Tutorial1] is held by HoldCtrl, so tests drive it directly.
class GuestTest : public ::testing::Test {
protected:
    // Seconds per frame: 45 frames make one second, so a wait of 1.1 s takes about 50 frames.
    static constexpr float kFrame = 1.0f / 45;

    void SetUp() override {
        // Has to come before the registrations below, which it would otherwise wipe out.
        eng::Registry::ResetAll();
        eng::AssetCatalog::SetRoot(SNOWFIELD_SOURCE_ASSETS);
        eng::RegisterEngineTypes();
        eng::RegisterUiTypes();
        game::RegisterGameTypes();
        eng::EngineOptions options;
        options.headless = true;
        options.seed = 7;
        eng::Engine::Init(options);
        eng::GameObject::Create("TimeMgr")->AddComponent<game::TimeMgr>();
        game::GuestBehaviourMainCtrl::RegisterCtrl(game::GuestBehaviorEnum::Tutorial1, [](game::Guest* g) {
            return std::make_shared<HoldCtrl>(g);
        });
        HoldCtrl::entered = 0;
    }
    void TearDown() override {
        // The factory was registered through a static call and would outlast this fixture, so it
        // is replaced here.
        game::GuestBehaviourMainCtrl::RegisterCtrl(game::GuestBehaviorEnum::Tutorial1, nullptr);
        // The flag sits on a singleton; left set by one test, it would change purchase times in
        // the next.
        game::HotSellMgr::Instance().isInHotSell = false;
        eng::Engine::Shutdown();
        eng::Registry::ResetAll();
    }

    void RunFrames(int n) {
        for (int i = 0; i < n; ++i) eng::Engine::RunFrame(kFrame);
    }
    // Frames until pred holds (at most `limit`); how many ran.
    template <class Pred>
    int FramesUntil(Pred pred, int limit = 2000) {
        // The condition is tested before the first frame, so one that already holds gives 0. A
        // result equal to the limit doesn't tell success on the last frame from giving up; the
        // default of 2000 frames is about 44 s.
        int n = 0;
        while (!pred() && n < limit) {
            eng::Engine::RunFrame(kFrame);
            ++n;
        }
        return n;
    }

    // Returns null when the template can't be loaded or made, or holds no Guest, so callers check
    // before use.
    game::Guest* MakeGuest(const std::string& skin = "CollegeBoy", eng::Vector3 at = {}) {
        auto source = std::dynamic_pointer_cast<eng::Template>(eng::Assets::LoadNow("Guest/" + skin + ".prefab"));
        if (!source) return nullptr;
        eng::GameObject* obj = eng::TemplateInstantiator::Instantiate(*source, nullptr);
        game::Guest* guest = obj ? obj->GetComponent<game::Guest>() : nullptr;
        if (!guest) return nullptr;
        guest->transform().SetPosition(at);
        game::GuestData data(60000);
        data.guestEventList = {game::GuestBehaviorEnum::Tutorial1};
        guest->OnRecover();
        guest->Init(data);
        return guest;
    }

    // Name of the animation on track 0, or an empty string when there is no active skeleton,
    // animation state or current entry.
    static std::string TrackName(game::Guest& guest) {
        eng::SkeletonAnimation* ske = guest.GetActiveSke();
        auto entry = ske && ske->animationState() ? ske->animationState()->GetCurrent(0) : nullptr;
        return entry ? entry->animationName() : "";
    }

    // As a member it is built before SetUp and destroyed after TearDown, with a new one for each
    // test.
    testutil::LogCapture logs;
};

}  // namespace guesttest
