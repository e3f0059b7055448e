#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/data/Template.h"
#include "engine/data/TemplateInstantiator.h"
#include "engine/render/Camera.h"
#include "game/core/events/EventMgr.h"
#include "game/features/events/GuestBubbleMgr.h"
#include "game/guests/Guest.h"
#include "game/guests/GuestGenMgr.h"
#include "game/guests/behaviours/GuestBehaviourCtrlBase.h"
#include "game/guests/behaviours/GuestBehaviourMainCtrl.h"
#include "game/guests/bubbles/GuestBubbleView.h"
#include "game/state/rules/PraiseDataHandler.h"
#include "tests/events2/BootedEventsTest.h"

namespace bubbles_test {

// An entry that keeps its guest standing where the test put it.
class HoldCtrl : public game::GuestBehaviourCtrlBase {
public:
    using GuestBehaviourCtrlBase::GuestBehaviourCtrlBase;
};

// The shipped game booted headless to its park as a returning player (the events' booted fixture), seeded; taps
// reach the park through the engine's input. Tests add held guests (an itinerary starting with Tutorial1 keeps
// them standing).
class BubbleBootTest : public events2_test::BootedEventsTest {
protected:
    static constexpr float kStep = eng::Engine::kHeadlessStep;

    void SetUp() override {
        BootedEventsTest::SetUp();
        eng::Random::InitState(3);
        game::GuestBehaviourMainCtrl::RegisterCtrl(game::GuestBehaviorEnum::Tutorial1, [](game::Guest* g) {
            return std::make_shared<HoldCtrl>(g);
        });
        game::EventMgr::Instance().clickBubble.AddListener(
            eng::Delegate<>::Static("test.clickBubble", [this] { ++clickBubbles; }));
    }
    void TearDown() override {
        game::GuestBehaviourMainCtrl::RegisterCtrl(game::GuestBehaviorEnum::Tutorial1, nullptr);
        BootedEventsTest::TearDown();
    }

    static void StopSpawning() {
        if (game::GuestGenMgr::instance) game::GuestGenMgr::instance->SetCanAutoGenGuest(false);
    }
    static game::GuestBubbleMgr& Bubbles() { return game::GuestBubbleMgr::Instance(); }
    static float Praise() { return game::PraiseDataHandler::Instance().GetPraiseValue(); }
    static void SetPraise(float value) { game::PraiseDataHandler::Instance().AddPraise(value - Praise()); }

    // A guest from the shipped template standing at `at`, placed in the park as the spawner places one.
    game::Guest* HeldGuest(eng::Vector3 at, game::GuestBubbleEnum bubble = game::GuestBubbleEnum::None,
                           std::vector<game::GuestBehaviorEnum> itinerary = {game::GuestBehaviorEnum::Tutorial1},
                           game::GuestType type = game::GuestType::Normal) {
        auto source = std::dynamic_pointer_cast<eng::Template>(eng::Assets::LoadNow("Guest/CollegeBoy.prefab"));
        if (!source) return nullptr;
        eng::GameObject* obj = eng::TemplateInstantiator::Instantiate(*source, nullptr);
        auto* guest = obj ? obj->GetComponent<game::Guest>() : nullptr;
        if (!guest) return nullptr;
        guest->transform().SetPosition(at);
        game::GuestData data(60000);
        data.guestEventList = std::move(itinerary);
        data.guestType = bubble == game::GuestBubbleEnum::None ? type : game::GuestType::Bubble;
        data.guestBubble = bubble;
        guest->OnRecover();
        guest->Init(data);
        game::EventMgr::Instance().guestGen.Invoke(guest);
        return guest;
    }
    // The guest's bubble started as its behaviour runner starts it, once it has arrived.
    game::GuestBubbleView* StartBubble(game::Guest* guest) {
        game::GuestBubbleView* shown = nullptr;
        Bubbles().StartGuestBubble(guest, [&shown](game::IBubbleView* view) {
            shown = view->BubbleViewComponent()->gameObject().GetComponent<game::GuestBubbleView>();
        });
        RunUntil([&shown] { return shown != nullptr; }, 2);
        return shown;
    }
    // Where the camera looks; a point there is on screen.
    static eng::Vector3 ViewCentre() {
        const eng::Vector3 at = eng::Camera::main()->transform().position();
        return {at.x, at.y - 1, 0};
    }
    int clickBubbles = 0;
};

}  // namespace bubbles_test
