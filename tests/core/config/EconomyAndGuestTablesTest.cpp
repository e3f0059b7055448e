/*
 * Feeds small inline JSON tables to the guest, praise, bidding, main task and rating managers, and
 * checks what lookups return for hits, misses, duplicate keys and malformed entries; the resident
 * boosts are tested without table text. The managers are singletons, so a test puts its tables in
 * place first, then calls Init to load them, and only then looks rows up. Log captures start after
 * Init, so that they hold messages from the lookups under test. Texts and locales are global state
 * as well, which is why the language is set and the locale put back.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <set>

#include "core/config/ConfigTables.h"
#include "core/util/LogCapture.h"
#include "game/core/config/BiddingConfigMgr.h"
#include "game/core/config/EvaluationSystemConfigMgr.h"
#include "game/core/config/GuestConfigMgr.h"
#include "game/core/config/MainTaskConfigMgr.h"
#include "game/core/config/PraiseValueConfigMgr.h"
#include "game/core/config/ResidentAdConfigMgr.h"
#include "game/core/config/ZoneConfigMgr.h"
#include "game/core/localisation/LocalizationMgr.h"

using namespace game;

TEST(GuestConfigMgr, FirstRowWinsAndMissingKeysKeepTheirDefaults) {
    testutil::ConfigTables tables({
        {"guest_config", R"([{"id": 60000, "skin": "CollegeBoy", "unknownKey": 5}, {"id": 60000, "skin": "Other"}])"},
        {"guest_level_config", R"([{"guestId": 60000, "guestLevel": 2, "profit": 0.25},
                                   {"guestId": 60000, "guestLevel": 2, "profit": 0.75}])"},
        {"guest_tips_config", R"([{"id": 7, "guestId": 60001}])"}});
    GuestConfigMgr::Instance().Init();
    auto& mgr = GuestConfigMgr::Instance();

    const auto* guest = mgr.GetGuestConfigById(60000);
    // Both rows carry id 60000 and the later "Other" is dropped. The unknown key in the first row
    // does not stop it from decoding.
    EXPECT_EQ(guest->skin, "CollegeBoy");
    EXPECT_EQ(guest->guestClass, GuestClassEnum::None);
    EXPECT_TRUE(guest->propertyDesc.empty());
    EXPECT_EQ(guest->unlockParkObjId, parkObjIdEnum::None);
    const auto* level = mgr.GetGuestLevelConfigByIdAndLevel(60000, 2);
    // Level rows are keyed by guest and level together, so the second 60000/2 row with 0.75 loses
    // to the first.
    EXPECT_FLOAT_EQ(level->profit, 0.25f);
    EXPECT_EQ(level->upToNextLevelNeedExp, 0);
    EXPECT_EQ(mgr.GetGuestLevelConfigByIdAndLevel(60000, 3), nullptr);
    EXPECT_EQ(mgr.GetGuestTipsConfigById(7)->notUnlockWord, "");

    // Started after the successful lookups, so the count of one warning belongs to the miss on id
    // 8 alone.
    testutil::LogCapture log;
    EXPECT_EQ(mgr.GetGuestTipsConfigById(8), nullptr);
    EXPECT_TRUE(log.Contains("GetGuestTipsConfigById error, config not found"));
    EXPECT_EQ(log.Count(eng::LogLevel::Warning), 1);
}

TEST(PraiseValueConfigMgr, BandsTruncateThePraiseAndFallBackToTheFirst) {
    testutil::ConfigTables tables({{"praise_value", R"([
        {"starNum": 1, "rangeMin": 0, "rangeMax": 59, "profitPercent": 80},
        {"starNum": 2, "rangeMin": 60, "rangeMax": 89, "profitPercent": 100},
        {"starNum": 3, "rangeMin": 90, "rangeMax": 100, "profitPercent": 120}])"}});
    PraiseValueConfigMgr::Instance().Init();
    auto& mgr = PraiseValueConfigMgr::Instance();
    // 89.9 lies between the bands 60-89 and 90-100. Cut to 89 it lands in band 2; without the cut
    // it would match no band. In the same way 59.9 becomes 59 and stays in band 1.
    EXPECT_EQ(mgr.GetConfigByPraiseValue(89.9f)->starNum, 2);
    EXPECT_EQ(mgr.GetConfigByPraiseValue(59.9f)->starNum, 1);
    // 150 is above the last band, and the fallback is the first row, not the nearest one.
    EXPECT_EQ(mgr.GetConfigByPraiseValue(150)->starNum, 1);
    // The value is the percentage as stored in the table, 120, not a factor of 1.2.
    EXPECT_FLOAT_EQ(mgr.GetMaxProfitAddition(), 120);
}

TEST(PraiseValueConfigMgr, GuestLinesComeOnlyFromKindsThePredicateCallsUnlocked) {
    testutil::ConfigTables tables({{"accept_praise_value_guest_word", R"([
        {"guestId": 60000, "word": "a"}, {"guestId": 60001, "word": "b"}, {"guestId": 60000, "word": "c"},
        {"guestId": 60002, "word": "d"}, {"guestId": 60003, "word": "e"}])"}});
    PraiseValueConfigMgr::Instance().Init();
    auto& mgr = PraiseValueConfigMgr::Instance();
    EXPECT_TRUE(mgr.GetThreeRandomAcceptPraiseValueGuestWord().empty());  // nothing counts as unlocked yet

    mgr.SetGuestUnlockedPredicate([](int guestId) { return guestId == 60000; });
    // Only "a" and "c" belong to guest 60000, so the result is shorter than three instead of being
    // filled up with repeats or other guests.
    auto two = mgr.GetThreeRandomAcceptPraiseValueGuestWord();
    ASSERT_EQ(two.size(), 2u);
    for (auto* line : two) EXPECT_EQ(line->guestId, 60000);

    mgr.SetGuestUnlockedPredicate([](int guestId) { return guestId != 60003; });
    // Four lines qualify here (a, b, c, d) and three are drawn at random, so the checks can only
    // ask for three different words and for the absence of "e".
    auto three = mgr.GetThreeRandomAcceptPraiseValueGuestWord();
    ASSERT_EQ(three.size(), 3u);
    std::set<std::string> words;
    for (auto* line : three) words.insert(line->word);
    EXPECT_EQ(words.size(), 3u);
    EXPECT_EQ(words.count("e"), 0u);
}

TEST(ResidentAdConfigMgr, DurationsInWholeSecondsAndTheFreeFirstBoost) {
    // No table text is supplied, because Init fills these rows from code.
    ResidentAdConfigMgr::Instance().Init();
    auto& mgr = ResidentAdConfigMgr::Instance();
    EXPECT_EQ(mgr.GetMaxLevel(), 5);
    EXPECT_EQ(mgr.GetDurationByLevel(3), 480);
    EXPECT_EQ(mgr.GetUserFirstResidentDurationSec(), 120);
    EXPECT_EQ(mgr.GetUserFirstResidentDurationMin(), 2);
    testutil::LogCapture log;
    // A level above the maximum of 5 is not clamped: it logs an error and gives a duration of 0.
    EXPECT_EQ(mgr.GetDurationByLevel(6), 0);
    EXPECT_TRUE(log.Contains("GetConfigByLevel error level6"));
}

TEST(BiddingConfigMgr, HandsOutACopyAndFindsTheFirstOffer) {
    testutil::ConfigTables tables({{"bidding_task_config", R"([{"id": 3, "weight": 7.9}, {"id": 16, "duration": 12}])"}});
    BiddingConfigMgr::Instance().Init();
    auto& mgr = BiddingConfigMgr::Instance();
    auto offers = mgr.GetAllBiddingConfigs();
    // Shrinking the caller's vector must leave the two rows held by the manager untouched.
    offers.pop_back();
    EXPECT_EQ(mgr.GetAllBiddingConfigs().size(), 2u);
    // The weight 7.9 is cut to 7, not rounded to 8.
    EXPECT_EQ(mgr.GetBiddingConfigById(3)->GetWeight(), 7);
    // This lookup resolves to the row with id 16, so that id has to stay in the table.
    EXPECT_FLOAT_EQ(mgr.GetTheFirst12HourBidding()->duration, 12);
    testutil::LogCapture log;
    EXPECT_EQ(mgr.GetBiddingConfigById(4), nullptr);
    EXPECT_TRUE(log.Contains("招商配置表中没有此Id"));
}

TEST(MainTaskConfig, FillsThePlaceholdersByKind) {
    testutil::ConfigTables tables({
        {"main_task_config", R"([
          {"id": 1, "type": 3, "value1": 10, "value2": 2.5, "windowDesc": "tap_window", "mainPageDesc": "tap_page"},
          {"id": 2, "type": 9, "windowDesc": "tap_window"},
          {"id": 3, "type": 5, "value1": 10001, "windowDesc": "zone_window"}])"},
        {"zone_config", R"([{"id": 10001, "name": "slope"}])"}});
    // Task 3 takes its text from a zone name, so the zone table has to be loaded as well as the
    // task table.
    MainTaskConfigMgr::Instance().Init();
    ZoneConfigMgr::Instance().Init();
    LocalizationMgr::Instance().RealInit(R"J({"tap_window": {"cn": "x", "en": "Tap {0} times ({1})"},
        "tap_page": {"cn": "x", "en": "{0} taps"}, "zone_window": {"cn": "x", "en": "Open the {0}"},
        "slope": {"cn": "x", "en": "Beginner Slope"}})J");
    LocalizationMgr::Instance().SetLanguage(LanguageEnum::en);
    auto& mgr = MainTaskConfigMgr::Instance();

    // {0} takes value1 and {1} takes value2. Whole numbers print without decimals, so 10 gives
    // "10" while 2.5 keeps its fraction.
    EXPECT_EQ(mgr.GetConfigById(1)->GetDesc(MainTaskConfig::DescType::WindowDesc), "Tap 10 times (2.5)");
    EXPECT_EQ(mgr.GetConfigById(1)->GetDesc(MainTaskConfig::DescType::MainPageDesc), "10 taps");
    // A description kind outside the handled ones gives an empty text instead of falling back to
    // the window text.
    EXPECT_EQ(mgr.GetConfigById(1)->GetDesc(static_cast<MainTaskConfig::DescType>(2)), "");
    // Type 9 has no rule for filling placeholders, so the result is empty even though its text key
    // exists.
    EXPECT_EQ(mgr.GetConfigById(2)->GetDesc(MainTaskConfig::DescType::WindowDesc), "");
    // For type 5 value1 is a zone id: 10001 leads to the name key "slope", which is localised to
    // "Beginner Slope" before it fills {0}.
    EXPECT_EQ(mgr.GetConfigById(3)->GetDesc(MainTaskConfig::DescType::WindowDesc), "Open the Beginner Slope");
}

namespace {

// Replaces only the decimal point with a comma. Building the locale from this facet needs no
// locale installed on the machine.
class CommaDecimals : public std::numpunct<char> {
protected:
    char do_decimal_point() const override { return ','; }
};

}  // namespace

TEST(EvaluationSystemConfigMgr, ConditionsAndRewardsParseWithAPointInAnyLocale) {
    // The new locale takes ownership of the facet, so there is no matching delete. The previous
    // global locale is kept for restoring at the end.
    std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    // Covers the C number functions, which follow this setting. If the name is not installed the
    // call returns null and changes nothing, leaving the C++ locale as the only switch.
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");  // when the machine has it
    testutil::ConfigTables tables({{"evaluation_system_config", R"([
        {"level": 1, "condition": ["-1"], "reward": ["2,60000", "2,60001"]},
        {"level": 2, "condition": ["1,500", "7,3", "1,900"], "reward": ["1,2000", "2,60003", "1,5"]},
        {"level": 3, "condition": ["1,abc", "x,2"], "reward": ["1,2,3"]}])"}});
    EvaluationSystemConfigMgr::Instance().Init();
    auto& mgr = EvaluationSystemConfigMgr::Instance();
    testutil::LogCapture log;

    // The entry "-1" stands for no condition, and the result is then an empty optional, not an
    // empty map.
    EXPECT_FALSE(mgr.GetEvaluationConditionDictionaryByLevel(1).has_value());
    auto rewards1 = mgr.GetEvaluationRewardDictionaryByLevel(1);
    ASSERT_TRUE(rewards1.has_value());
    EXPECT_EQ(rewards1->size(), 2u);
    EXPECT_EQ((*rewards1)[1].value, 60001);

    auto conditions = mgr.GetEvaluationConditionDictionaryByLevel(2);
    ASSERT_TRUE(conditions.has_value());
    // "1,500" and "1,900" have the same kind; the map keeps the first, 500. Kind 7 is Order.
    EXPECT_EQ(*conditions, (std::map<EvaluationConditionEnum, int>{{EvaluationConditionEnum::Exp, 500},
                                                                   {EvaluationConditionEnum::Order, 3}}));
    auto rewards = mgr.GetEvaluationRewardDictionaryByLevel(2);
    // Rewards form a list, so repeated kinds survive: "1,2000" and "1,5" are both kept, in table
    // order.
    ASSERT_EQ(rewards->size(), 3u);
    EXPECT_EQ((*rewards)[1].rewardEnum, EvaluationRewardEnum::NewGuest);
    EXPECT_EQ((*rewards)[2].value, 5);
    EXPECT_EQ(mgr.GetLevel2EvaluationNeedExpForTutorial(), 500);

    auto broken = mgr.GetEvaluationConditionDictionaryByLevel(3);
    ASSERT_TRUE(broken.has_value());
    // A part that does not parse is logged and the entry still counts: "1,abc" becomes Exp with 0,
    // and "x,2" becomes None with 2.
    EXPECT_EQ(*broken, (std::map<EvaluationConditionEnum, int>{{EvaluationConditionEnum::Exp, 0},
                                                               {EvaluationConditionEnum::None, 2}}));
    EXPECT_TRUE(log.Contains("评级条件值string->int错误"));
    EXPECT_TRUE(log.Contains("评级条件枚举string->int错误"));
    // "1,2,3" has three parts instead of two, which leaves level 3 without rewards. Level 4 has no
    // row at all and ends the same way.
    EXPECT_FALSE(mgr.GetEvaluationRewardDictionaryByLevel(3).has_value());
    EXPECT_FALSE(mgr.GetEvaluationRewardDictionaryByLevel(4).has_value());
    EXPECT_TRUE(log.Contains("评级系统配置获取为空"));

    // Both settings apply to the whole process and would otherwise reach the tests that run later.
    std::setlocale(LC_NUMERIC, "C");
    std::locale::global(previous);
}
