#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "game/core/localisation/LocalizationMgr.h"
#include "game/core/windows/GameToast.h"
#include "game/core/windows/WindowMgr.h"
#include "game/ui/DynamicBubbleVessel.h"
#include "game/ui/GatherButton.h"
#include "game/ui/settings/SettingWindow.h"
#include "support/ScreenshotPixels.h"
#include "support/UiTap.h"
#include "tests/mainpage/MainPageFixture.h"

namespace {

using game::LanguageEnum;

// The words of three or more Latin letters in a text.
std::vector<std::string> LatinWords(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    for (size_t i = 0; i <= text.size(); ++i) {
        const char c = i < text.size() ? text[i] : ' ';
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
            word += c;
            continue;
        }
        if (word.size() >= 3) words.push_back(word);
        word.clear();
    }
    return words;
}

bool HasChinese(const std::string& text) {
    for (size_t i = 0; i + 2 < text.size(); ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b >= 0xE4 && b <= 0xE9) return true;  // the UTF-8 lead bytes of the common CJK ideographs
    }
    return false;
}

// What the language table writes in the other language's script: Latin words inside Chinese texts ("VIP") and
// English texts in Chinese (a language's own name on the language page).
struct LanguageTable {
    std::set<std::string> latinWordsOfChinese;
    std::set<std::string> chineseOfEnglish;

    LanguageTable() {
        std::ifstream in(std::filesystem::path(SNOWFIELD_SOURCE_ASSETS) / "Resources" / "language.json");
        const nlohmann::json table = nlohmann::json::parse(in, nullptr, false, true);
        if (!table.is_object()) return;
        for (const auto& item : table.items()) {
            const nlohmann::json& texts = item.value();
            if (!texts.is_object()) continue;
            if (texts.contains("cn") && texts["cn"].is_string())
                for (const std::string& word : LatinWords(texts["cn"].get<std::string>()))
                    latinWordsOfChinese.insert(word);
            if (texts.contains("en") && texts["en"].is_string() && HasChinese(texts["en"].get<std::string>()))
                chineseOfEnglish.insert(texts["en"].get<std::string>());
        }
    }
    bool ReadsAsEnglish(const std::string& text) const {
        for (const std::string& word : LatinWords(text))
            if (!latinWordsOfChinese.count(word)) return true;
        return false;
    }
    bool ReadsAsChinese(const std::string& text) const { return HasChinese(text) && !chineseOfEnglish.count(text); }
};

// The text without its colour and size tags.
std::string Plain(const std::string& text) {
    std::string plain;
    bool inTag = false;
    for (char c : text) {
        if (c == '<') inTag = true;
        if (!inTag) plain += c;
        if (c == '>') inTag = false;
    }
    return plain;
}

// The main page in English switched to Chinese and back the way a player does it, through the settings window's
// language page; every text on screen must then be in the language chosen.
class LanguageSwitchTest : public mainpage_test::MainPageTest {
protected:
    void SetUp() override {
        MainPageTest::SetUp();
        BootPark(kEnglish, true);
        // Today's publicity bubbles all gathered: its bubble offers the claim.
        auto queries = std::make_shared<mainpage_test::SetQueries>();
        queries->publicity = {5, 5};
        game::IMainPageQueries::Install(queries);
        auto* publicity = game::DynamicBubbleVessel::instance->GetBubbleObjByType(game::DynamicBubbleType::PublicityBubble);
        ASSERT_NE(publicity, nullptr);
        dynamic_cast<game::GatherButton&>(*publicity).PlayBubbleView();
        Seconds(1);
    }

    // Opens the settings window from the main page, then its language page; returns the language page.
    eng::GameObject* OpenLanguagePage() {
        Tap(*Page("RightBottomButtons/UpperMask/UpperPartContent/MoreButtonPart/MoreButton"));
        Seconds(0.6f);
        Tap(*Page("RightBottomButtons/UpperMask/UpperPartContent/SettingButton"));
        Seconds(0.6f);
        eng::Transform* layer = game::WindowMgr::instance->layer1.Get();
        if (!layer || layer->childCount() == 0) return nullptr;
        eng::GameObject& settings = layer->GetChild(layer->childCount() - 1)->gameObject();
        if (!settings.GetComponent<game::SettingWindow>()) return nullptr;
        TapOn(settings, "Body/LanguageBtn");
        Seconds(0.6f);
        eng::GameObject& language = layer->GetChild(layer->childCount() - 1)->gameObject();
        return language.name().rfind("LanguageSettingWindow", 0) == 0 ? &language : nullptr;
    }

    void TapOn(eng::GameObject& root, const std::string& path) {
        ASSERT_TRUE(testutil::Tap(root, path, [this] { RunFrames(1); })) << path;
    }

    // Every text shown anywhere on screen (main page, open windows, the park's texts), with its object's path.
    static std::map<std::string, std::string> ShownTexts() {
        std::map<std::string, std::string> shown;
        for (eng::Text* text : eng::GameObject::FindObjectsOfType<eng::Text>()) {
            if (!text->gameObject().activeInHierarchy() || text->text.empty()) continue;
            std::string path = text->gameObject().name();
            for (eng::Transform* t = text->transform().parent(); t; t = t->parent())
                path = t->gameObject().name() + "/" + path;
            shown[path] += Plain(text->text);
        }
        return shown;
    }

    // The shown texts in English.
    std::vector<std::string> StillEnglish() const {
        std::vector<std::string> left;
        for (const auto& [path, text] : ShownTexts())
            if (table_.ReadsAsEnglish(text)) left.push_back(path + ": " + text);
        return left;
    }

    std::vector<std::string> StillChinese() const {
        std::vector<std::string> left;
        for (const auto& [path, text] : ShownTexts())
            if (table_.ReadsAsChinese(text)) left.push_back(path + ": " + text);
        return left;
    }

    // The screen as it stands, kept in the temporary folder for a look.
    static void Shoot(const std::string& name) {
        const std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("snowfield-language-switch-" + name + ".png");
        EXPECT_TRUE(eng::Graphics::SaveScreenshot(path.string()));
    }

    LanguageTable table_;
};

TEST_F(LanguageSwitchTest, EveryShownTextFollowsTheLanguageChosenInTheSettings) {
    EXPECT_EQ(StillChinese(), std::vector<std::string>{}) << "the boot in English";
    const std::vector<std::string> english = StillEnglish();
    EXPECT_THAT(english, testing::Contains(testing::HasSubstr("RatingName: Popular Park")));
    EXPECT_THAT(english, testing::Contains(testing::HasSubstr("PraiseBar/StateText: 100% Fair")));
    EXPECT_THAT(english, testing::Contains(testing::HasSubstr("PublicityGather/Body/ProText: Claim")));
    EXPECT_GT(english.size(), 10u) << "the texts are told apart";

    eng::GameObject* language = OpenLanguagePage();
    ASSERT_NE(language, nullptr);
    TapOn(*language, "Body/SimpleChineseBtn");
    RunFrames(2);
    ASSERT_EQ(game::LocalizationMgr::Instance().GetLanguage(), LanguageEnum::cn);
    EXPECT_EQ(StillEnglish(), std::vector<std::string>{}) << "switched to Chinese with the language page open";
    Shoot("cn");
    Seconds(2);  // the toast of this choice goes before the next

    TapOn(*language, "Body/EnglishBtn");
    RunFrames(2);
    ASSERT_EQ(game::LocalizationMgr::Instance().GetLanguage(), LanguageEnum::en);
    EXPECT_EQ(StillChinese(), std::vector<std::string>{}) << "and back to English";
    Shoot("en");
}

// The toast asking for a restart lies across the middle of the language page, over the edges of both language
// buttons. Once faded in it is the rounded dark toast (the page's white shows at its box's corners, its middle is
// dark with the text on it), and a tap on a button where the toast lies over it still reaches the button.
TEST_F(LanguageSwitchTest, TheRestartToastIsARoundedToastThatLetsTapsThrough) {
    eng::GameObject* language = OpenLanguagePage();
    ASSERT_NE(language, nullptr);
    // The toast's box on the screen, and the look of the screen there once the toast has faded in.
    auto expectToastDrawn = [](const std::string& name) {
        game::GameToast* toast = nullptr;
        eng::Transform* layer = game::WindowMgr::instance->layer2.Get();
        for (size_t i = 0; layer && i < layer->childCount(); ++i)
            if (auto* t = layer->GetChild(i)->gameObject().GetComponent<game::GameToast>()) toast = t;
        ASSERT_NE(toast, nullptr);
        eng::Vector3 corners[4];
        dynamic_cast<eng::RectTransform&>(toast->transform()).GetWorldCorners(corners);
        const eng::Vector2 low = eng::RectTransformUtility::WorldToScreenPoint(eng::Camera::main(), corners[0]);
        const eng::Vector2 high = eng::RectTransformUtility::WorldToScreenPoint(eng::Camera::main(), corners[2]);
        const std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("snowfield-language-switch-toast-" + name + ".png");
        ASSERT_TRUE(eng::Graphics::SaveScreenshot(path.string()));
        const testutil::Shot shot(path);
        ASSERT_NE(shot.surface, nullptr);
        const auto brightness = [&](float x, float y) {
            const SDL_Color c = shot.At(x, y);
            return (c.r + c.g + c.b) / 3;
        };
        for (const eng::Vector2 corner : {low, high, eng::Vector2{low.x, high.y}, eng::Vector2{high.x, low.y}}) {
            const float x = corner.x < (low.x + high.x) / 2 ? corner.x + 3 : corner.x - 3;
            const float y = corner.y < (low.y + high.y) / 2 ? corner.y + 3 : corner.y - 3;
            EXPECT_GT(brightness(x, y), 200) << name << ": the page shows at the corner " << x << ", " << y;
        }
        EXPECT_LT(brightness(low.x + 20, (low.y + high.y) / 2), 100) << name << ": the toast's dark middle";
    };

    TapOn(*language, "Body/SimpleChineseBtn");
    Seconds(0.6f);
    expectToastDrawn("cn");
    // The upper edge of the English button, under the toast.
    eng::GameObject* english = testutil::Child(*language, "Body/EnglishBtn");
    ASSERT_NE(english, nullptr);
    eng::Vector3 corners[4];
    dynamic_cast<eng::RectTransform&>(english->transform()).GetWorldCorners(corners);
    const eng::Vector2 top = eng::RectTransformUtility::WorldToScreenPoint(eng::Camera::main(), corners[1]);
    const eng::Vector2 edge{375, top.y - 8};
    eng::Input::PressTouch(1, edge);
    RunFrames(1);
    eng::Input::ReleaseTouch(1, edge);
    RunFrames(2);
    EXPECT_EQ(game::LocalizationMgr::Instance().GetLanguage(), LanguageEnum::en) << "the tap reached the button";

    Seconds(2.5f);  // both toasts gone
    TapOn(*language, "Body/SimpleChineseBtn");
    Seconds(2.5f);
    TapOn(*language, "Body/EnglishBtn");
    Seconds(0.6f);
    expectToastDrawn("en");
}

}  // namespace
