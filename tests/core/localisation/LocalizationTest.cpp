#include <gtest/gtest.h>

#include <memory>

#include "game/core/localisation/LocalizationMgr.h"
#include "game/core/localisation/LocalizationSpriteScript.h"
#include "game/core/localisation/LocalizationText.h"
#include "tests/core/util/LogCapture.h"

using game::LanguageEnum;
using game::LocalizationMgr;

namespace {

constexpr const char* kTable = R"({
  "twoLines": {"cn": "第一行\\n第二行", "en": "one\\ntwo"},
  "fill": {"cn": "{0}和{1}和{0}", "en": "{0} then {1} then {0}, {2}"},
  "noEnglish": {"cn": "只有中文", "en": null},
  "replace": {"cn": "x", "en": "cost: N coins, N!"}
})";

class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override { LocalizationMgr::Instance().RealInit(kTable); }
    testutil::LogCapture log;
};

TEST_F(LocalizationTest, LineBreaksOnlyForCodeLookups) {
    EXPECT_EQ(LocalizationMgr::GetText("twoLines"), "one\ntwo");
    game::LocalizationText text;
    text.SetByKey("twoLines");
    EXPECT_EQ(text.Text(), "one\\ntwo");
    LocalizationMgr::Instance().SetLanguage(LanguageEnum::cn);
    EXPECT_EQ(LocalizationMgr::GetText("twoLines"), "第一行\n第二行");
}

TEST_F(LocalizationTest, PlaceholdersAreFilledOnceAndUnmatchedOnesStay) {
    EXPECT_EQ(LocalizationMgr::GetText("fill", {"a", "b"}), "a then b then a, {2}");
    EXPECT_EQ(LocalizationMgr::GetText("fill", {"{1}", "b"}), "{1} then b then {1}, {2}");
    game::LocalizationText text;
    text.SetByKey("fill");
    text.ReplaceSetText({"a", "b"});
    EXPECT_EQ(text.Text(), "a then b then a, {2}");
    text.ResetText();
    EXPECT_EQ(text.Text(), "{0} then {1} then {0}, {2}");
    text.SetByKeyReplaceStr("replace", "N", "NN");
    EXPECT_EQ(text.Text(), "cost: NN coins, NN!");
}

TEST_F(LocalizationTest, MissingEmptyAndNullTextsFailSoftly) {
    for (const char* key : {"", "nope", "noEnglish"}) {
        EXPECT_EQ(LocalizationMgr::GetText(key), "???") << key;
        EXPECT_TRUE(log.Contains(std::string("GetTextString fail, key:") + key)) << key;
    }
    EXPECT_EQ(log.Count(eng::LogLevel::Warning), 3);
    LocalizationMgr::Instance().SetLanguage(LanguageEnum::cn);
    EXPECT_EQ(LocalizationMgr::GetText("noEnglish"), "只有中文");
}

TEST_F(LocalizationTest, UnreadableTableLeavesAnEmptyTable) {
    LocalizationMgr::Instance().RealInit("{\"twoLines\": {\"cn\": ");
    EXPECT_TRUE(log.Contains("load language data error"));
    EXPECT_EQ(LocalizationMgr::GetText("twoLines"), "???");
    LocalizationMgr::Instance().RealInit("");
    EXPECT_EQ(LocalizationMgr::GetText("twoLines"), "???");
}

TEST_F(LocalizationTest, HandlerBuildsTheTextAndSpritesFollowTheLanguage) {
    game::LocalizationText text;
    int built = 0;
    text.SetByAction([&](const game::LocalizationText::TextSetter& set) { set("built " + std::to_string(++built)); });
    text.ResetText();
    EXPECT_EQ(text.Text(), "built 2");

    std::string address = "unset";
    auto sprite = std::make_shared<game::LocalizationSpriteScript>([&](const std::string& a) { address = a; });
    sprite->SetKeyChangeSprite("title");
    EXPECT_EQ(address, "Texture/LocalizationTex/title_en.png");
    LocalizationMgr::Instance().languageChange.AddListener(
        game::PlainEvent::Listener::Method(sprite, &game::LocalizationSpriteScript::ResetTextSprite));
    LocalizationMgr::Instance().SetLanguage(LanguageEnum::cn);
    EXPECT_EQ(address, "Texture/LocalizationTex/title_cn.png");
    sprite->SetKeyChangeSprite("");
    EXPECT_EQ(address, "");
}

TEST(LocalizationMgr, InitReadsTheShippedTableAndTakesTheSavedLanguage) {
    testutil::LogCapture log;
    LocalizationMgr::Instance().Init(SNOWFIELD_SOURCE_ASSETS, LanguageEnum::cn);
    EXPECT_EQ(LocalizationMgr::Instance().GetLanguage(), LanguageEnum::cn);
    EXPECT_NE(LocalizationMgr::GetAdFailText(), "???");
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 0);
}

}  // namespace
