#pragma once
#include "game/core/records/BigNumItemData.h"
#include "game/state/handlers/ItemDataHandler.h"
#include "game/state/handlers/TutorialDataHandler.h"
#include "tests/state/StateTestSupport.h"

namespace guests3_test {

// A started fresh game (fixture tables, game timers) in which a test sets experience, coins and passed tutorials.
class Guests3Test : public state_test::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        Start();
    }
    static void SetExp(int exp) {
        game::ItemDataHandler::Instance().GetOwnItemByItemId(game::BigNumItemData::EXP).num = game::BigNumber(exp);
    }
    static void GainCoin(double coins) {
        game::ItemDataHandler::Instance().GainItem(game::BigNumItemData::COIN, game::BigNumber(coins));
    }
    static void Pass(const std::string& tutorial) { game::TutorialDataHandler::Instance().RecordTutorialPass(tutorial); }
};

}  // namespace guests3_test
