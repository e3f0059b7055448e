/*
 * Writes a few assets to a temp folder and loads them by address, by label and as built-in
 * resources. Load and LoadByLabel call back only when CompletionQueue::Deliver runs, so the tests
 * ask first, deliver next and check last. LoadNow and LoadText return their result directly. A log
 * listener gathers error lines in errors_, which lets the tests count the failures that were
 * reported.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/CompletionQueue.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"

namespace {
namespace fs = std::filesystem;

class AssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("snowfield_assets_" + std::to_string(::getpid()));
        fs::remove_all(root_);
        // Maps each label to the folders whose files it stands for.
        Write("labels.json", R"({"Config": ["Config"], "Guest": ["Character/Guest"]})");
        Write("Config/b_config.json", "[2]");
        // Starts with a UTF-8 byte order mark, which must be gone from the loaded text. The file
        // is written after b_config, yet the label load has to list it first.
        Write("Config/a_config.json", "\xEF\xBB\xBF[1]");
        Write("Resources/language.json", R"({"k":{"cn":"c","en":"e"}})");
        eng::AssetCatalog::SetRoot(root_.string());
        // The listener captures this, so TearDown has to remove it before the fixture is
        // destroyed. Other log levels are left out to keep the error counts exact.
        token_ = eng::Log::AddListener([this](const std::string& text, const std::string&, eng::LogLevel level) {
            if (level == eng::LogLevel::Error) errors_.push_back(text);
        });
    }
    void TearDown() override {
        eng::Log::RemoveListener(token_);
        fs::remove_all(root_);
    }
    void Write(const std::string& address, const std::string& text) {
        fs::create_directories((root_ / address).parent_path());
        // Binary mode writes the bytes as given, with no line-end conversion.
        std::ofstream(root_ / address, std::ios::binary) << text;
    }

    fs::path root_;
    int token_ = 0;
    std::vector<std::string> errors_;
};

TEST_F(AssetsTest, LoadsArriveAtTheNextDeliveryInRequestOrder) {
    std::vector<std::string> order;
    eng::Assets::LoadByLabel("Config", [&](std::vector<std::shared_ptr<eng::Asset>> assets) {
        order.push_back("label");
        ASSERT_EQ(assets.size(), 2u);
        EXPECT_EQ(assets[0]->name, "a_config");
        EXPECT_EQ(std::dynamic_pointer_cast<eng::TextAsset>(assets[0])->text, "[1]");
        EXPECT_EQ(assets[1]->address, "Config/b_config.json");
        // A load asked for inside a completion waits for the next delivery.
        eng::Assets::Load("Config/a_config.json", [&](std::shared_ptr<eng::Asset>) { order.push_back("nested"); });
    });
    eng::Assets::Load<eng::TextAsset>("Config/b_config.json", [&](std::shared_ptr<eng::TextAsset> text) {
        order.push_back("address:" + text->text);
    });
    EXPECT_TRUE(order.empty());
    // Both waiting loads arrive in this one delivery, in the order they were asked for. The load
    // made inside the first completion is not among them, although the queue is being worked
    // through at that moment.
    eng::CompletionQueue::Deliver();
    EXPECT_EQ(order, (std::vector<std::string>{"label", "address:[2]"}));
    eng::CompletionQueue::Deliver();
    EXPECT_EQ(order.back(), "nested");
}

TEST_F(AssetsTest, MissingAddressGivesNullOnceWithAnErrorLine) {
    int calls = 0;
    // Starts out non-null, so the null at the end must have come from the callback.
    std::shared_ptr<eng::Asset> got = std::make_shared<eng::TextAsset>();
    eng::Assets::Load("WindowPrefab/Nope.json", [&](std::shared_ptr<eng::Asset> asset) {
        ++calls;
        got = asset;
    });
    // An address that leads out of the root is answered like a missing one, with null and its own
    // error line, which makes two errors in all.
    eng::Assets::Load("../outside.json", [&](std::shared_ptr<eng::Asset> asset) { EXPECT_EQ(asset, nullptr); });
    eng::CompletionQueue::Deliver();
    // The second delivery would show a callback that is run twice.
    eng::CompletionQueue::Deliver();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(got, nullptr);
    ASSERT_EQ(errors_.size(), 2u);
    EXPECT_NE(errors_[0].find("WindowPrefab/Nope.json"), std::string::npos);
}

TEST_F(AssetsTest, UnknownLabelGivesAnEmptyList) {
    bool called = false;
    eng::Assets::LoadByLabel("Nope", [&](std::vector<std::shared_ptr<eng::Asset>> assets) {
        // The check for an empty list sits inside the callback, so this flag is needed to notice a
        // callback that never comes.
        called = true;
        EXPECT_TRUE(assets.empty());
    });
    eng::CompletionQueue::Deliver();
    EXPECT_TRUE(called);
}

TEST_F(AssetsTest, SpriteFromPngOrPlaceholder) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 40, 20, 32, SDL_PIXELFORMAT_RGBA32);
    // IMG_SavePNG does not create folders, and this file does not go through Write.
    fs::create_directories(root_ / "Texture");
    ASSERT_EQ(IMG_SavePNG(surface, (root_ / "Texture/belt1.png").c_str()), 0);
    SDL_FreeSurface(surface);
    Write("Texture/broken.png", "not a png");

    auto png = std::dynamic_pointer_cast<eng::Sprite>(eng::Assets::LoadNow("Texture/belt1.png"));
    ASSERT_TRUE(png);
    EXPECT_FALSE(png->IsPlaceholder());
    // 40 by 20 pixels at 100 pixels a unit.
    EXPECT_FLOAT_EQ(png->Size().x, 0.4f);
    EXPECT_FLOAT_EQ(png->Size().y, 0.2f);

    // A missing file and an unreadable one both give a usable sprite instead of null. It is named
    // after the address and 1 unit wide.
    for (const char* address : {"Texture/Device/missing.png", "Texture/broken.png"}) {
        auto placeholder = std::dynamic_pointer_cast<eng::Sprite>(eng::Assets::LoadNow(address));
        ASSERT_TRUE(placeholder) << address;
        EXPECT_TRUE(placeholder->IsPlaceholder());
        EXPECT_EQ(placeholder->name, eng::AssetCatalog::NameOf(address));
        EXPECT_FLOAT_EQ(placeholder->Size().x, 1.0f);
    }
}

TEST_F(AssetsTest, BuiltInTextResourcesLoadAtOnce) {
    // The bare name stands for Resources/language.json. For a missing resource, value_or makes the
    // comparison fail instead of throwing.
    EXPECT_EQ(eng::Resources::LoadText("language").value_or(""), R"({"k":{"cn":"c","en":"e"}})");
    EXPECT_FALSE(eng::Resources::LoadText("ZonePathData").has_value());
    // The lookup that found nothing logged one error, and the successful one logged none.
    EXPECT_EQ(errors_.size(), 1u);
}

}  // namespace
