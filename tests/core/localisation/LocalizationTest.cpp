/*
 * Runs LocalizationMgr and the components bound to it on a headless engine, with a small table
 * held in memory. SetUp starts the engine, registers the types, adds the asset manager and loads
 * the table; each test then looks texts up directly or through a component and reads what is
 * shown. Bound texts change within SetLanguage itself, while sprites need another frame to arrive.
 * The last test works without the fixture and loads the shipped table instead.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/data/Template.h"
#include "engine/data/TemplateInstantiator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypes.h"
#include "game/core/assets/GameAssetsMgr.h"
#include "game/core/localisation/LocalizationMgr.h"
#include "game/core/localisation/LocalizationSpriteScript.h"
#include "game/core/localisation/LocalizationText.h"
#include "game/startup/GameTypes.h"
#include "tests/core/assets/AssetFolder.h"
#include "tests/core/util/LogCapture.h"

using eng::GameObject;
using game::LanguageEnum;
using game::LocalizationMgr;
using game::LocalizationText;

namespace {

// In this raw string the JSON escape yields a backslash followed by the letter n, not a line
// break, which is what lets a test tell converted texts from unconverted ones. "fill" has a third
// placeholder that no test supplies a value for.
constexpr const char* kTable = R"({
  "twoLines": {"cn": "第一行\\n第二行", "en": "one\\ntwo"},
  "fill": {"cn": "{0}和{1}和{0}", "en": "{0} then {1} then {0}, {2}"},
  "noEnglish": {"cn": "只有中文", "en": null},
  "replace": {"cn": "x", "en": "cost: N coins, N!"}
})";

class LocalizationTest : public ::testing::Test {
protected:
    // Types are registered before any template is instantiated, since templates name their
    // components by type. No language is chosen here: the tests count on English after each start,
    // even when the test before ended in Chinese.
    void SetUp() override {
        eng::EngineOptions options;
        options.headless = true;
        eng::Engine::Init(options);
        eng::RegisterUiTypes();
        game::RegisterGameTypes();
        GameObject::Create("MainMgr")->AddComponent<game::GameAssetsMgr>();
        LocalizationMgr::Instance().RealInit(kTable);
    }
    void TearDown() override { eng::Engine::Shutdown(); }
    static void Frame() { eng::Engine::RunFrame(eng::Engine::kHeadlessStep); }

    // A Text with a LocalizationText beside it.
    static LocalizationText* BoundText(eng::Text** shown) {
        GameObject* go = GameObject::Create("Label");
        *shown = go->AddComponent<eng::Text>();
        return go->AddComponent<LocalizationText>();
    }

    testutil::LogCapture log;
    testutil::AssetFolder folder;
};

TEST_F(LocalizationTest, LineBreaksOnlyForCodeLookups) {
    // GetText turns the two characters backslash and n into a real line break, while SetByKey
    // hands them to the Text component unchanged.
    EXPECT_EQ(LocalizationMgr::GetText("twoLines"), "one\ntwo");
    eng::Text* shown = nullptr;
    BoundText(&shown)->SetByKey("twoLines");
    EXPECT_EQ(shown->text, "one\\ntwo");
    LocalizationMgr::Instance().SetLanguage(LanguageEnum::cn);
    EXPECT_EQ(LocalizationMgr::GetText("twoLines"), "第一行\n第二行");
}

TEST_F(LocalizationTest, TemplateKeyIsShownAndFollowsTheLanguageUntilDestroyed) {
    auto tpl = eng::Template::Parse(
        R"({"name": "Title", "components": [{"type": "Text", "text": "stale"},
                                            {"type": "LocalizationText", "localizationKey": "twoLines"}]})",
        "Test/Title.prefab");
    ASSERT_TRUE(tpl);
    // Instantiating is enough to replace "stale" with the text of the key; no SetByKey call is
    // needed.
    GameObject* title = eng::TemplateInstantiator::Instantiate(*tpl);
    ASSERT_NE(title, nullptr);
    auto* shown = title->GetComponent<eng::Text>();
    EXPECT_EQ(shown->text, "one\\ntwo");
    EXPECT_EQ(title->GetComponent<LocalizationText>()->LocalizationKey(), "twoLines");

    eng::Text* other = nullptr;
    BoundText(&other)->SetByKey("replace");
    // Only the binding is destroyed, so the Text beside it lives on and can show that nothing
    // writes to it any more. The frame lets the destruction finish before the language changes.
    eng::Object::Destroy(title->GetComponent<LocalizationText>());
    Frame();
    LocalizationMgr::Instance().SetLanguage(LanguageEnum::cn);
    EXPECT_EQ(other->text, "x");
    EXPECT_EQ(shown->text, "one\\ntwo") << "a destroyed binding is no longer redone";
    // Two bindings were listening, and the one left belongs to the other label.
    EXPECT_EQ(LocalizationMgr::Instance().languageChange.size(), 1u);
}

TEST_F(LocalizationTest, PlaceholdersAreFilledOnceAndUnmatchedOnesStay) {
    EXPECT_EQ(LocalizationMgr::GetText("fill", {"a", "b"}), "a then b then a, {2}");
    // The first value itself looks like a placeholder. It must come through as it is: filling the
    // text in repeated passes would turn it into "b" as well.
    EXPECT_EQ(LocalizationMgr::GetText("fill", {"{1}", "b"}), "{1} then b then {1}, {2}");
    eng::Text* shown = nullptr;
    LocalizationText* text = BoundText(&shown);
    text->SetByKey("fill");
    text->ReplaceSetText({"a", "b"});
    EXPECT_EQ(shown->text, "a then b then a, {2}");
    // English is already the language, yet setting it again still redoes the bound texts, and the
    // values given to ReplaceSetText are not kept for that.
    LocalizationMgr::Instance().SetLanguage(LanguageEnum::en);
    EXPECT_EQ(shown->text, "{0} then {1} then {0}, {2}") << "a language change shows the bare text again";
    // The replacement contains the text searched for, so the search has to go on behind what it
    // inserted. Both places change once, from N to NN.
    text->SetByKeyReplaceStr("replace", "N", "NN");
    EXPECT_EQ(shown->text, "cost: NN coins, NN!");
}

TEST_F(LocalizationTest, MissingEmptyAndNullTextsFailSoftly) {
    for (const char* key : {"", "nope", "noEnglish"}) {
        EXPECT_EQ(LocalizationMgr::GetText(key), "???") << key;
        EXPECT_TRUE(log.Contains(std::string("GetTextString fail, key:") + key)) << key;
    }
    EXPECT_EQ(log.Count(eng::LogLevel::Warning), 3);
    LocalizationMgr::Instance().SetLanguage(LanguageEnum::cn);
    // The null counts for English only, so the same entry still gives its Chinese text.
    EXPECT_EQ(LocalizationMgr::GetText("noEnglish"), "只有中文");
}

TEST_F(LocalizationTest, UnreadableTableLeavesAnEmptyTable) {
    // SetUp has already loaded a good table. The failed lookup below therefore shows that an
    // unreadable one discards the earlier entries instead of leaving them in use.
    LocalizationMgr::Instance().RealInit("{\"twoLines\": {\"cn\": ");
    EXPECT_TRUE(log.Contains("load language data error"));
    EXPECT_EQ(LocalizationMgr::GetText("twoLines"), "???");
    LocalizationMgr::Instance().RealInit("");
    EXPECT_EQ(LocalizationMgr::GetText("twoLines"), "???");
}

TEST_F(LocalizationTest, HandlerBuildsTheTextOnEveryLanguageChange) {
    eng::Text* shown = nullptr;
    int built = 0;
    // The handler runs once within SetByAction and again for each language change, so the counter
    // goes from 1 to 2. It refers to a local variable, so no language may change once the test
    // body has ended.
    BoundText(&shown)->SetByAction([&](const LocalizationText::TextSetter& set) { set("built " + std::to_string(++built)); });
    EXPECT_EQ(shown->text, "built 1");
    LocalizationMgr::Instance().SetLanguage(LanguageEnum::cn);
    EXPECT_EQ(shown->text, "built 2");
}

TEST_F(LocalizationTest, SpritesFollowTheLanguageOnImagesAndRenderers) {
    GameObject* ui = GameObject::Create("Logo");
    auto* image = ui->AddComponent<eng::Image>();
    auto* uiScript = ui->AddComponent<game::LocalizationSpriteScript>();
    GameObject* world = GameObject::Create("Sign");
    auto* renderer = world->AddComponent<eng::SpriteRenderer>();
    world->AddComponent<game::LocalizationSpriteScript>()->SetKeyChangeSprite("sign");
    uiScript->SetKeyChangeSprite("title");
    EXPECT_EQ(image->sprite, nullptr) << "the sprite arrives in a later frame";
    Frame();
    ASSERT_NE(image->sprite, nullptr);
    // The address is made of the key, an underscore and the name of the language, so "title" in
    // English gives title_en.png.
    EXPECT_EQ(image->sprite->address, "Texture/LocalizationTex/title_en.png");
    ASSERT_NE(renderer->sprite, nullptr);
    EXPECT_EQ(renderer->sprite->address, "Texture/LocalizationTex/sign_en.png");

    LocalizationMgr::Instance().SetLanguage(LanguageEnum::cn);
    // The new language's sprites are also loaded for a later frame, so one has to run before they
    // are read.
    Frame();
    EXPECT_EQ(image->sprite->address, "Texture/LocalizationTex/title_cn.png");
    EXPECT_EQ(renderer->sprite->address, "Texture/LocalizationTex/sign_cn.png");
    uiScript->SetKeyChangeSprite("");
    EXPECT_EQ(image->sprite, nullptr);

    // Without a target there is nothing to redo.
    const size_t listeners = LocalizationMgr::Instance().languageChange.size();
    GameObject::Create("Bare")->AddComponent<game::LocalizationSpriteScript>()->SetKeyChangeSprite("title");
    EXPECT_EQ(LocalizationMgr::Instance().languageChange.size(), listeners);
}

TEST(LocalizationMgr, InitReadsTheShippedTableAndTakesTheSavedLanguage) {
    testutil::LogCapture log;
    LocalizationMgr::Instance().Init(SNOWFIELD_SOURCE_ASSETS, LanguageEnum::cn);
    EXPECT_EQ(LocalizationMgr::Instance().GetLanguage(), LanguageEnum::cn);
    EXPECT_NE(LocalizationMgr::GetAdFailText(), "???");
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 0);
}

}  // namespace
