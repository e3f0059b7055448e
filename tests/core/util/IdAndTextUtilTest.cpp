/*
 * Checks small helpers one at a time: classing numeric ids, naming icons, filling placeholders in
 * text, measuring paths, making ids and detecting the system language. The cases feed literals and
 * compare exact answers, many of them close to the edge of a rule. The language case also changes
 * environment variables of the process and reads its result from the captured log.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/core/util/CommonClassExtension.h"
#include "game/core/util/LanguageUtil.h"
#include "game/core/util/StrUtil.h"
#include "game/core/util/UuidUtil.h"
#include "game/core/util/V3Util.h"
#include "tests/core/util/LogCapture.h"

using game::CommonClassExtension;

namespace {

TEST(CommonClassExtension, IdRanges) {
    EXPECT_TRUE(CommonClassExtension::IsZoneId(0));
    EXPECT_TRUE(CommonClassExtension::IsZoneId(10100));
    EXPECT_FALSE(CommonClassExtension::IsZoneId(20000));
    EXPECT_TRUE(CommonClassExtension::IsBuilding(20100));
    EXPECT_FALSE(CommonClassExtension::IsBuilding(34000));
    EXPECT_TRUE(CommonClassExtension::IsDevice(34183));
    EXPECT_FALSE(CommonClassExtension::IsDevice(90000));
    EXPECT_TRUE(CommonClassExtension::IsBuildingProperty(27071));
    EXPECT_TRUE(CommonClassExtension::IsDeviceProperty(36013));
    // The lower end of this range is exclusive: 40000 itself is no zone property, 40001 is the
    // first one checked that is.
    EXPECT_FALSE(CommonClassExtension::IsZoneProperty(40000));
    EXPECT_TRUE(CommonClassExtension::IsZoneProperty(40001));
    EXPECT_FALSE(CommonClassExtension::IsPublicProperty(44999));
    EXPECT_TRUE(CommonClassExtension::IsPublicProperty(45001));
}

TEST(CommonClassExtension, StoredCoinObjects) {
    // The id is streamed into each failure message, since a failing expectation in a loop would
    // not otherwise tell which value broke.
    for (int id : {20030, 20040, 20050, 34080, 34081, 34082, 34083, 34110, 34111})
        EXPECT_TRUE(CommonClassExtension::ShouldStoreCoin(id)) << id;
    for (int id : {34084, 20060, 20000, 34120, 0}) EXPECT_FALSE(CommonClassExtension::ShouldStoreCoin(id)) << id;
}

TEST(CommonClassExtension, BehaviourClasses) {
    // The rule is tested by exclusion: whatever is not in this set counts as a random event,
    // including -1 and 100, so a new behaviour number is random unless it is listed.
    std::set<int> fixed{1, 2, 11, 13};
    for (int b : {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 100})
        EXPECT_EQ(CommonClassExtension::IsRandomEvent(b), !fixed.count(b)) << b;
    // 100 belongs to the set while its neighbour 101 does not, so the rule cannot be a plain "8
    // and above".
    std::set<int> onSnow{8, 9, 10, 14, 15, 16, 100};
    for (int b : {0, 1, 3, 7, 8, 9, 10, 11, 12, 14, 15, 16, 100, 101})
        EXPECT_EQ(CommonClassExtension::IsOnSnow(b), onSnow.count(b) == 1) << b;
    EXPECT_TRUE(CommonClassExtension::IsSkiEvent(9));
    EXPECT_FALSE(CommonClassExtension::IsSkiEvent(10));
}

TEST(CommonClassExtension, IconNames) {
    EXPECT_EQ(CommonClassExtension::GetPropertyIconName(36002), "ceiling");
    EXPECT_EQ(CommonClassExtension::GetPropertyIconName(27040), "ceiling");
    EXPECT_EQ(CommonClassExtension::GetPropertyIconName(27050), "cable car_speed");
    EXPECT_EQ(CommonClassExtension::GetPropertyIconName(45005), "prompt2");
    EXPECT_EQ(CommonClassExtension::GetPropertyIconName(36012), "storage");
    EXPECT_EQ(CommonClassExtension::GetZoneIconName(10007), "Snowmen");
    // An id can be a valid zone id, as 10100 is above, and still have no icon; the answer is then
    // an empty string.
    EXPECT_EQ(CommonClassExtension::GetZoneIconName(10100), "");
}

TEST(CommonClassExtension, FindByPropertyIdGivesTheFirstMatch) {
    struct Pair {
        int id;
        int level;
    };
    // Two entries share the id 27001 with different levels, so the level tells which of them was
    // returned: 2 means the earlier one.
    std::vector<Pair> pairs{{27000, 1}, {27001, 2}, {27001, 3}};
    ASSERT_NE(CommonClassExtension::FindByPropertyId(pairs, 27001), nullptr);
    EXPECT_EQ(CommonClassExtension::FindByPropertyId(pairs, 27001)->level, 2);
    EXPECT_EQ(CommonClassExtension::FindByPropertyId(pairs, 5), nullptr);
}

TEST(StrUtil, PlaceholdersAreFilledInOnePass) {
    EXPECT_EQ(game::StrUtil::ReplacePlaceHolders("{0}/{1}", {"a", "b"}), "a/b");
    // The first argument is itself the text of a placeholder. Replacing one placeholder after the
    // other would turn it into "x and x"; inserted text must not be scanned again.
    EXPECT_EQ(game::StrUtil::ReplacePlaceHolders("{0} and {1}", {"{1}", "x"}), "{1} and x");
    // With one argument, {2} has no value, {x} is not a number and the last brace is never closed;
    // all three stay in the text as they are.
    EXPECT_EQ(game::StrUtil::ReplacePlaceHolders("{0}{0}{2}{x}{", {"a"}), "aa{2}{x}{");
    // A value equal to its own placeholder would keep a "replace until none is left" loop running
    // for ever.
    EXPECT_EQ(game::StrUtil::ReplacePlaceHolder("{0}% of {0}", "{0}"), "{0}% of {0}");
}

TEST(V3Util, PathLengthEqualityAndDrawOrder) {
    std::vector<eng::Vector3> path{{0, 0}, {3, 4}, {3, 5}};
    // The legs are 5 (a 3-4-5 triangle) and 1, which add up to 6. A path of a single point has no
    // leg and so measures 0.
    EXPECT_FLOAT_EQ(game::V3Util::GetDistanceByPath(path), 6);
    EXPECT_FLOAT_EQ(game::V3Util::GetDistanceByPath(std::vector<eng::Vector3>{{1, 1}}), 0);
    // The points are about 0.07 apart and count as equal; a distance of 0.1 is already too much.
    EXPECT_TRUE(game::V3Util::IsEqual({0, 0}, {0.05f, 0.05f}));
    EXPECT_FALSE(game::V3Util::IsEqual({0, 0}, {0.1f, 0}));
    // A higher y gives a lower order, so things further up are drawn behind. Scaled by 1000 both
    // inputs end near a half, and the result is the whole number closer to zero: -1234, not -1235.
    EXPECT_EQ(game::V3Util::GetSortingOrderByY(1.2345f), -1234);
    EXPECT_EQ(game::V3Util::GetSortingOrderByY(-0.0005f), 0);
}

TEST(UuidUtil, NumericIdsAreDistinctSignedDecimals) {
    std::set<std::string> ids;
    for (int i = 0; i < 100; ++i) {
        std::string id = game::UuidUtil::GenNumUuId();
        // The round trip rejects leading zeros, a plus sign and trailing characters, and stoll
        // throws if the number does not fit a signed 64-bit value.
        EXPECT_EQ(std::to_string(std::stoll(id)), id);
        ids.insert(id);
    }
    EXPECT_EQ(ids.size(), 100u);
}

TEST(LanguageUtil, ChineseVariantsAreChinese) {
    testutil::LogCapture log;
    // These variables take precedence over LANG in the usual locale lookup, so a value inherited
    // from the developer's shell would hide the one set below.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) unsetenv(name);
    setenv("LANG", "zh_TW.UTF-8", 1);
    EXPECT_TRUE(game::LanguageUtil::IsSystemChinese());
    setenv("LANG", "en_GB.UTF-8", 1);
    EXPECT_FALSE(game::LanguageUtil::IsSystemChinese());
    EXPECT_TRUE(log.Contains("system language: English"));
}

}  // namespace
