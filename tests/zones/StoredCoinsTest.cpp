#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/data/Template.h"
#include "engine/data/TemplateInstantiator.h"
#include "game/park/framework/ParkAnalytics.h"
#include "game/park/framework/ParkEffects.h"
#include "game/park/zones/storecoin/DeviceStoreCoinPropertyHandler.h"
#include "game/startup/GameScene.h"
#include "game/state/handlers/ItemDataHandler.h"
#include "game/state/handlers/ZoneDataHandler.h"
#include "game/state/rules/GamePlaySettlement.h"
#include "tests/core/startup/BootFixture.h"
#include "tests/zones/RecordingEffects.h"

namespace {

// The beginner-slope building as far as its bubble sees it: runs are stored, then its event is raised.
class SlopeHouseFixture : public game::IGetInteractCompleteEvent {
public:
    game::PlainEvent done;
    game::PlainEvent& GetInteractCompleteEvent() override { return done; }
    // The coins must be stored before the event is raised, because the handler reads the fill rate
    // when it hears the event. In the reverse order the bubble would lag one run behind.
    void Run() {
        game::GamePlaySettlement::SkiAndSettle(game::parkObjIdEnum::BuildingSkiLowBelt, 60001);
        done.Invoke();
    }
};

class StoredCoinsTest : public startup_test::BootTest {
protected:
    // Brings the game up to its scene, unlocks the zone, then builds the bubble from its prefab.
    // The recording effects go in before Boot so that they are already in place while the scene
    // starts. Init comes last because it ties the handler to the house's event and to the building
    // whose store it shows.
    void SetUp() override {
        BootTest::SetUp();
        game::ParkEffects::Set(effects);
        Boot();
        ASSERT_TRUE(RunUntil([] { return game::GameScene::instance != nullptr; }, 10));
        RunFrames(3);
        game::ItemDataHandler::Instance().GainItem(game::BigNumItemData::COIN, game::BigNumber(150));
        ASSERT_TRUE(game::ZoneDataHandler::Instance().TryUnlockZone(static_cast<game::parkObjIdEnum>(10001)).result);
        auto tpl = std::dynamic_pointer_cast<eng::Template>(eng::Template::LoadAsset("Gizmos/StoreCoinBubble.prefab"));
        ASSERT_TRUE(tpl);
        handlerObj = eng::TemplateInstantiator::Instantiate(*tpl);
        handler = handlerObj->GetComponent<game::DeviceStoreCoinPropertyHandler>();
        ASSERT_NE(handler, nullptr);
        bubble = handler->progressBubble.Get();
        ASSERT_NE(bubble, nullptr);
        handler->Init(&house, game::parkObjIdEnum::BuildingSkiLowBelt);
    }
    // The reports as the analytics catalogue would get them.
    void RecordReports() {
        // The position in the list decides which callback stands for which report: the slope's is
        // first, the vending machine's second.
        game::ParkAnalytics::Install({[this] { reports.push_back("LowSkiRoad"); },
                                      [this] { reports.push_back("VendingMachine1"); }});
    }
    void TearDown() override {
        // The callbacks capture this fixture, so they are removed before it is destroyed.
        game::ParkAnalytics::Install({});
        game::ParkEffects::Set(nullptr);
        BootTest::TearDown();
    }
    float FillHeight() const { return bubble->fillBubble->size.y; }

    std::shared_ptr<zonetest::RecordingEffects> effects = std::make_shared<zonetest::RecordingEffects>();
    SlopeHouseFixture house;
    eng::GameObject* handlerObj = nullptr;
    game::DeviceStoreCoinPropertyHandler* handler = nullptr;
    game::SceneProgressBubble* bubble = nullptr;
    std::vector<std::string> reports;
};

TEST_F(StoredCoinsTest, TheBubbleShowsAboveATenthPulsesOnceWhenFullAndATapPaysTheStoreOut) {
    const auto id = game::parkObjIdEnum::BuildingSkiLowBelt;
    EXPECT_DOUBLE_EQ(game::GamePlaySettlement::GetMaxStorageCoinNum(id).GetDoubleValue(), 200);
    EXPECT_FALSE(handlerObj->activeSelf());
    // A run adds 4 coins to a store of 200, which is 2 percent. Five runs give exactly 0.1 and the
    // bubble stays hidden, since the limit itself does not count; the sixth gives 0.12 and shows
    // it.
    for (int i = 0; i < 5; ++i) house.Run();
    EXPECT_FLOAT_EQ(game::GamePlaySettlement::GetStoreCoinFillRate(id), 0.1f);
    EXPECT_FALSE(handlerObj->activeSelf());
    house.Run();
    EXPECT_TRUE(handlerObj->activeSelf());
    EXPECT_TRUE(bubble->gameObject().activeSelf());
    EXPECT_NEAR(FillHeight(), bubble->fillBubbleOriginSize.y * 0.12f, 1e-5);
    EXPECT_FALSE(bubble->IsPulsing());

    while (!game::GamePlaySettlement::IsStoreCoinFull(id)) house.Run();
    EXPECT_TRUE(bubble->IsPulsing());
    // Showing a bubble that already pulses must keep the running tween. The same pointer
    // afterwards proves that no second one was started.
    auto first = bubble->_tweener;
    handler->TryShowProgressBubble();
    EXPECT_EQ(bubble->_tweener, first);

    // Both amounts are read before the tap, which empties the store and raises the player's coins.
    const double stored = game::GamePlaySettlement::GetStoreCoinNumById(static_cast<int>(id)).GetDoubleValue();
    const double coins = game::ItemDataHandler::Instance().GetOwnCoin().GetDoubleValue();
    RecordReports();
    // Earlier records are dropped so that the last coin entry belongs to the tap.
    effects->coins.clear();
    handler->OnClick();
    // A tap pays 1.2 times what was stored, so 200 stored coins would bring 240. The floating text
    // has to show this raised amount too, not the stored one.
    EXPECT_NEAR(game::ItemDataHandler::Instance().GetOwnCoin().GetDoubleValue() - coins, 1.2 * stored, 1e-4);
    EXPECT_EQ(reports, std::vector<std::string>{"LowSkiRoad"});
    EXPECT_FALSE(handlerObj->activeSelf());
    EXPECT_FALSE(bubble->gameObject().activeSelf());
    EXPECT_FALSE(bubble->IsPulsing());
    ASSERT_EQ(effects->Count("text"), 1);
    EXPECT_NEAR(effects->coins.back().amount, 1.2 * stored, 1e-4);
    EXPECT_DOUBLE_EQ(game::GamePlaySettlement::GetStoreCoinNumById(static_cast<int>(id)).GetDoubleValue(), 0);
}

TEST_F(StoredCoinsTest, OnlyTheFirstVendingMachineAndTheBeginnerSlopeReportAPickUp) {
    RecordReports();
    // Init is called again on the same handler to move it to another building. The tap on the
    // first one must leave the list empty, so the single entry at the end can only come from the
    // second tap.
    handler->Init(&house, game::parkObjIdEnum::BuildingSkiHigh);
    handler->OnClick();
    handler->Init(&house, game::parkObjIdEnum::VendingMachine1);
    handler->OnClick();
    EXPECT_EQ(reports, std::vector<std::string>{"VendingMachine1"});
}

}  // namespace
