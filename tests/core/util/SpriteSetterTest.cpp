/*
 * Follows a sprite from an id or name to the component that shows it. The setters start a load and
 * return at once; the target and the completion callback are served when a frame runs, so the
 * tests look at both sides of a Frame() call. Pictures are written under the asset root before
 * they are asked for, and a sprite that is not there ends as a placeholder. The captured log shows
 * how loudly that happens.
 */
#include <gtest/gtest.h>
#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include "engine/assets/AssetCatalog.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/core/assets/GameAssetsMgr.h"
#include "game/core/util/CommonClassExtension.h"
#include "tests/core/assets/AssetFolder.h"
#include "tests/core/util/LogCapture.h"

using eng::GameObject;
using game::CommonClassExtension;

namespace {

class SpriteSetterTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::EngineOptions options;
        options.headless = true;
        eng::Engine::Init(options);
        // The asset manager goes into the scene before any setter is called, and both depend on
        // the engine having been initialised.
        GameObject::Create("MainMgr")->AddComponent<game::GameAssetsMgr>();
        image = GameObject::Create("Icon")->AddComponent<eng::Image>();
    }
    void TearDown() override { eng::Engine::Shutdown(); }
    static void Frame() { eng::Engine::RunFrame(eng::Engine::kHeadlessStep); }
    void WritePng(const std::string& address) const {
        // The address is relative to the catalog's root, so its folders, such as
        // Texture/GatherMaterial, may have to be created first.
        const auto path = std::filesystem::path(eng::AssetCatalog::Root()) / address;
        std::filesystem::create_directories(path.parent_path());
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_EQ(IMG_SavePNG(surface, path.c_str()), 0);
        SDL_FreeSurface(surface);
    }

    // Members are built before SetUp and destroyed after TearDown, so the log also covers the
    // start and the shutdown of the engine.
    testutil::LogCapture log;
    testutil::AssetFolder folder;
    eng::Image* image = nullptr;
};

TEST_F(SpriteSetterTest, FillsTheTargetInALaterFrameThenCompletes) {
    WritePng("Texture/GatherMaterial/wood.png");
    int completed = 0;
    CommonClassExtension::SetMaterialSpriteAsync(image, "wood", [&] { ++completed; });
    auto* renderer = GameObject::Create("Zone")->AddComponent<eng::SpriteRenderer>();
    // No picture is written for this zone; the check below concerns only the address derived from
    // id 10001.
    CommonClassExtension::SetZoneSpriteAsync(renderer, 10001);
    // Nothing may be filled in during the call itself: callers can rely on the callback never
    // running before the setter has returned.
    EXPECT_EQ(image->sprite, nullptr);
    EXPECT_EQ(completed, 0);
    Frame();
    ASSERT_NE(image->sprite, nullptr);
    EXPECT_FALSE(image->sprite->IsPlaceholder());
    EXPECT_EQ(image->sprite->address, "Texture/GatherMaterial/wood.png");
    EXPECT_EQ(completed, 1);
    ASSERT_NE(renderer->sprite, nullptr);
    EXPECT_EQ(renderer->sprite->address, "Texture/Zone/primary_Ski.png");
}

TEST_F(SpriteSetterTest, MissingSpriteIsAPlaceholderWithOneLogLine) {
    CommonClassExtension::SetPropertySpriteAsync(image, 27050);
    Frame();
    ASSERT_NE(image->sprite, nullptr);
    EXPECT_TRUE(image->sprite->IsPlaceholder());
    EXPECT_EQ(image->sprite->address, "Texture/PropertyIcon/icon_cable car_speed.png");
    // The count covers everything since the fixture was built, so a stray line from the engine's
    // start would fail this too.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].text, "Sprite not found, placeholder used: Texture/PropertyIcon/icon_cable car_speed.png");
}

TEST_F(SpriteSetterTest, DestroyedTargetIsLeftAloneButCompletionStillRuns) {
    int completed = 0;
    CommonClassExtension::SetTreasureHuntAwardIcon(image, "Star", [&] { ++completed; });
    // The target goes before the frame that would fill it, so the loader has to notice that it is
    // gone. From here on `image` dangles and must not be read.
    eng::Object::DestroyImmediate(&image->gameObject());
    Frame();
    EXPECT_EQ(completed, 1);
}

}  // namespace
