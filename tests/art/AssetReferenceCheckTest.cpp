// Finding sprite and sound addresses that no file serves, with the place that asks for them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/AssetReferenceChecker.h"
#include "engine/core/Registry.h"
#include "game/core/assets/GameArtRequests.h"

namespace {

namespace fs = std::filesystem;

// Gives each test an asset root of its own under the system's temporary directory and points the
// catalog at it, so what counts as served depends on the files the test writes and not on the
// shipped assets.
class AssetReferenceCheckTest : public ::testing::Test {
protected:
    // The process id in the name keeps test processes running side by side apart, and the removal
    // clears what an earlier process with the same id may have left.
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("snowfield_refs_" + std::to_string(::getpid()));
        fs::remove_all(root_);
        // An ofstream creates no directories, so the ones the first test writes into have to exist
        // beforehand.
        for (const char* dir : {"Texture/Park", "Sound", "WindowPrefab"}) fs::create_directories(root_ / dir);
        eng::AssetCatalog::SetRoot(root_.string());
    }
    void TearDown() override {
        eng::Registry::ResetAll();
        fs::remove_all(root_);
    }
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // the next line of a test reads it. The parent directory must already exist.
    void Write(const std::string& address, const std::string& text) { std::ofstream(root_ / address) << text; }

    fs::path root_;
};

TEST_F(AssetReferenceCheckTest, NamesEachUnservedAddressWithItsTemplateObjectAndField) {
    Write("Texture/Park/Tree.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'/>");
    Write("Texture/Park/Rock.png", "not really a png, but a file");
    Write("Sound/Pop.mp3", "x");
    Write("WindowPrefab/Shop.prefab", R"({"name":"Shop","components":[],"children":[
        {"name":"Tree","components":[{"type":"SpriteRenderer","sprite":{"asset":"Texture/Park/Tree.png"}}]},
        {"name":"Rock","components":[{"type":"Image","sprite":{"asset":"Texture/Park/Rock.png"}}]},
        {"name":"Body","components":[],"children":[
            {"name":"Icon","components":[{"type":"Image","sprite":{"asset":"Texture/Park/Gone.png"}}]}]},
        {"name":"Voice","components":[{"type":"AudioSource","clip":{"asset":"Sound/Pop.mp3"}},
                                      {"type":"AudioSource","clip":{"asset":"Sound/Missing.mp3"}}]}]})");
    const auto requests = eng::AssetReferenceChecker::TemplateRequests();
    // All five references are collected, served or not, including the nested Icon and both clips
    // of Voice. Faults then does the filtering.
    ASSERT_EQ(requests.size(), 5u);
    const auto faults = eng::AssetReferenceChecker::Faults(requests);
    ASSERT_EQ(faults.size(), 2u);
    // The object's path runs from the template's root through each parent, here Shop, Body, Icon,
    // followed by the component type and the field holding the reference.
    EXPECT_EQ(faults[0], "WindowPrefab/Shop.prefab: Shop/Body/Icon Image.sprite: no file serves Texture/Park/Gone.png");
    EXPECT_EQ(faults[1], "WindowPrefab/Shop.prefab: Shop/Voice AudioSource.clip: no file serves Sound/Missing.mp3");
    // A sound is never served by a file of another name.
    EXPECT_FALSE(eng::AssetReferenceChecker::IsServed("Sound/Pop.png"));
}

TEST_F(AssetReferenceCheckTest, TheGameAsksForTableSpritesEffectSoundsAndIconsByName) {
    Write("Config/item_config.json", "");
    fs::create_directories(root_ / "Config");
    Write("Config/item_config.json", R"([{"id":50000,"img":"coin"},{"id":50001,"img":"exp"}])");
    const auto requests = game::GameArtRequests::Collect();
    // Compares the whole address exactly, so case, folder and extension all have to match.
    auto asked = [&](const std::string& address) {
        return std::any_of(requests.begin(), requests.end(), [&](const auto& r) { return r.address == address; });
    };
    // The item table gives only the bare name: "coin" in the img column has to become
    // Texture/Item/coin.png.
    EXPECT_TRUE(asked("Texture/Item/coin.png"));
    EXPECT_TRUE(asked("Texture/Item/exp.png"));
    EXPECT_TRUE(asked("Sound/BusSound.mp3"));
    EXPECT_TRUE(asked("Texture/Emoji/Hungry.png"));
    EXPECT_TRUE(asked("Texture/PropertyIcon/icon_cable car_speed.png"));
    EXPECT_TRUE(asked("Texture/ParkObjTexInScene/InDoor/lockGateMachine.png"));
    // The None emoji must produce no request, or the check of the shipped assets would look for a
    // picture of it.
    EXPECT_FALSE(asked("Texture/Emoji/None.png"));
}

// Runs the same check on the real assets, joining what the templates refer to with what the code
// asks for by name.
TEST(ShippedAssetsTest, EverySpriteAndSoundTheGameAsksForIsServed) {
    eng::AssetCatalog::SetRoot(SNOWFIELD_SOURCE_ASSETS);
    auto requests = eng::AssetReferenceChecker::TemplateRequests();
    auto asked = game::GameArtRequests::Collect();
    requests.insert(requests.end(), asked.begin(), asked.end());
    // With few or no requests the check below would pass without proving anything, so a lower
    // bound is set on how many were collected.
    EXPECT_GT(requests.size(), 300u);
    const auto faults = eng::AssetReferenceChecker::Faults(requests);
    // One line per fault goes into the failure message, so a single run shows every unserved
    // address.
    std::string lines;
    for (const auto& f : faults) lines += f + "\n";
    EXPECT_TRUE(faults.empty()) << lines;
    // There is no fixture here, so the test does the registry reset itself.
    eng::Registry::ResetAll();
}

}  // namespace
