/*
 * Puts a localised image under the main-page canvas and checks that its sprite follows the
 * language, also when a second change overtakes the first.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/localisation/LocalizationMgr.h"
#include "game/ui/LocalizationImg.h"
#include "tests/mainpage/MainPageFixture.h"

namespace {

using game::LanguageEnum;

class LocalizationImgTest : public mainpage_test::MainPageTest {};

TEST_F(LocalizationImgTest, TheSpriteFollowsTheLanguageAskedForLast) {
    BootPark();
    auto* go = eng::GameObject::CreateWith<eng::RectTransform>("Title", &game::GameUI::instance->transform());
    auto* image = go->AddComponent<eng::Image>();
    auto* title = go->AddComponent<game::LocalizationImg>();
    title->localizationKey = "Title";
    // The key must be set first: "Title" in English becomes the sprite Title_en, which is there
    // once frames have run.
    title->SetSprite();
    RunFrames(2);
    ASSERT_NE(image->sprite, nullptr);
    EXPECT_EQ(image->sprite->name, "Title_en");
    auto& texts = game::LocalizationMgr::Instance();
    texts.SetLanguage(LanguageEnum::cn);
    RunFrames(2);
    EXPECT_EQ(image->sprite->name, "Title_cn");
    // Two changes before either load is back: the later language stays.
    texts.SetLanguage(LanguageEnum::en);
    texts.SetLanguage(LanguageEnum::cn);
    RunFrames(3);
    EXPECT_EQ(image->sprite->name, "Title_cn");
    title->localizationKey.clear();
    // An empty key takes the sprite away within the call, with no frame needed.
    title->SetSprite();
    EXPECT_EQ(image->sprite, nullptr);
}

}  // namespace
