/*
 * Compares the main page of a saved player with expected texts, once for each language, and keeps
 * two pictures of it. The first half reads the page as booted. The second half changes the park's
 * storage, calls the page's singletons directly to bring their parts out, and opens the profit
 * popup with a real tap. The order matters, because the first picture and the closed-group checks
 * need the untouched page.
 */
#include <filesystem>
#include <string>

#include "engine/render/Graphics.h"
#include "engine/ui/Image.h"
#include "game/core/util/DateUtil.h"
#include "game/state/handlers/GamePlayDataHandler.h"
#include "game/ui/DynamicBubbleVessel.h"
#include "game/ui/PraiseAndProfitStateMgr.h"
#include "game/ui/ProfitDialog.h"
#include "game/ui/RedPoint.h"
#include "game/ui/ResidentAdButton.h"
#include "game/ui/RightBottomButtonMgr.h"
#include "game/ui/SchoolGuestBubble.h"
#include "game/ui/StarBubble.h"
#include "tests/mainpage/MainPageFixture.h"

namespace {

using mainpage_test::MainPageTest;

// One run of the test: the number written into the save, two texts expected in that language, and
// the short name that ends both the picture files and the test's own name.
struct LanguageCase {
    int language;
    const char* ratingName;
    const char* state;
    const char* file;
};

// The returning player's main page, then everything out at once: the four side bubbles, the star and school
// bubbles, a running boost and the profit popup. Pictures: snowfield-mainpage-<lang>[-all].png in the temp folder.
class MainPageScreenTest : public MainPageTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(MainPageScreenTest, ReturningPlayerAndEverythingOut) {
    const LanguageCase c = GetParam();
    // Drawing is switched on because the screenshots below need a backend.
    BootPark(c.language, true);
    const std::string dir = std::filesystem::temp_directory_path().string() + "/snowfield-mainpage-" + c.file;

    // Large numbers are shortened to two rounded decimals: 100,015,000,000 becomes 100.02b and
    // 23,456 becomes 23.46k.
    EXPECT_EQ(TextOf("TopBar/CoinPanel/CoinValue"), "100.02b");
    EXPECT_EQ(TextOf("TopBar/ExpPanel/ExpValue"), "23.46k");
    EXPECT_EQ(TextOf("TopBar/RatingBadge/RatingName"), c.ratingName);
    EXPECT_EQ(TextOf("PraiseBar/StateText"), c.state);
    EXPECT_FLOAT_EQ(Page("PraiseBar/ProgressBar")->GetComponent<eng::Image>()->fillAmount, 0.5f);
    // Orders in the bottom slot; materials, the hunt, the function cards (the hunt's tutorial is passed) and the
    // settings in the closed upper group; the hunt's free starts light the more button.
    auto* buttons = game::RightBottomButtonMgr::instance;
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(buttons->GetBtnByType(game::RightBottomButtonType::Order)->transform().parent(),
              &buttons->bottomPart->transform());
    EXPECT_EQ(buttons->UpperButtonCount(), 4);
    EXPECT_FALSE(buttons->IsShowMoreButton());
    EXPECT_TRUE(buttons->moreFunctionButtonPart->gameObject().activeSelf());
    auto* moreDot = buttons->moreFunctionButtonPart->gameObject().GetComponentInChildren<game::RedPoint>();
    ASSERT_NE(moreDot, nullptr);
    // Checks the dot's own answer and then the image that is actually drawn, which could disagree.
    EXPECT_TRUE(moreDot->IsShowNow());
    EXPECT_TRUE(moreDot->redPointImg->gameObject().activeSelf());
    ASSERT_TRUE(eng::Graphics::SaveScreenshot(dir + ".png"));

    auto& park = game::GamePlayDataHandler::Instance().Storage();
    // Level and times must be in the storage before the boost button is told to start and refresh.
    park.adProfitLevel = 2;
    park.adProfitStartTime = game::DateUtil::GetTimestamp();
    park.adProfitEndTime = park.adProfitStartTime + 539;
    game::ResidentAdButton::instance->OnResidentAdProfitStart();
    game::ResidentAdButton::instance->UpdateShow();
    for (auto type : {game::DynamicBubbleType::ExclamationMarks, game::DynamicBubbleType::AirplaneBubble,
                      game::DynamicBubbleType::PublicityBubble, game::DynamicBubbleType::AirplaneButton})
        game::DynamicBubbleVessel::instance->SetBubbleOutView(type, false, false);
    game::StarBubble::instance->ShowBubble();
    game::SchoolGuestBubble::instance->ShowBubble();
    // Calls the click handler directly, so the group opens without a finger; the praise bar below
    // is tapped through the input system.
    buttons->OnMoreFunctionButtonClicked();
    Tap(*Page("PraiseBar"));
    // Gives the sliding group and the popup time to settle before the text is read and the picture
    // taken.
    Seconds(0.6f);
    ASSERT_NE(game::ProfitDialog::instance, nullptr);
    // The value that goes with boost level 2, set above.
    EXPECT_EQ(TextOf("ProfitDialog/Panel/AdRow/Value"), "250%");
    ASSERT_TRUE(eng::Graphics::SaveScreenshot(dir + "-all.png"));
}

// The last argument turns each case into a test name suffix, so file must be unique and hold only
// characters that googletest allows in names.
INSTANTIATE_TEST_SUITE_P(Languages, MainPageScreenTest,
                         ::testing::Values(LanguageCase{1, "Popular Park", "100% Fair", "en"},
                                           LanguageCase{0, "人气公园", "100% 一般", "cn"}),
                         [](const ::testing::TestParamInfo<LanguageCase>& info) { return std::string(info.param.file); });

}  // namespace
