#include <gtest/gtest.h>

#include <string>

#include "game/ui/upgrade/QuickUpdateCanvasBuildingGameObject.h"
#include "tests/upgrade/UpgradeTestFixture.h"

namespace upgrade_test {
namespace {

using game::parkObjIdEnum;
using QuickUpgradeAnchorsTest = UpgradeTest;

// The shipped park: the quick-upgrade ring of each building stands over that building's object on the map.
TEST_F(QuickUpgradeAnchorsTest, TheRingOfEachBuildingStandsOverItsObjectOnTheMap) {
    auto* holder = game::QuickUpdateCanvasBuildingGameObject::instance;
    ASSERT_NE(holder, nullptr);
    for (int building : {20000, 20010, 20020, 20030, 20040, 20050, 20060}) {
        eng::GameObject* object = holder->ObjectOf(parkObjIdEnum(building));
        ASSERT_NE(object, nullptr) << building;
        EXPECT_EQ(object->name(), "building_" + std::to_string(building));
    }
}

}  // namespace
}  // namespace upgrade_test
