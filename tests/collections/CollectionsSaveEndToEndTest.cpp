/*
 * Follows a chest reward from a tap on the screen to the numbers in the save files. The first run
 * creates the files, which are edited as JSON once the engine is shut down, and the second run
 * loads them. The test then taps from the book's hub to the sculpture page and its award button,
 * and reads both files back. The edit has to fall between the runs: the first one must not write
 * over it, and the second one reads it at boot.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/sdl/SdlBackend.h"
#include "game/core/storage/StoreUtil.h"
#include "game/core/windows/WindowMgr.h"
#include "game/features/orders/collections/IllustratedBookWindow.h"
#include "game/features/orders/collections/SnowSculptureDataHandler.h"
#include "game/features/orders/collections/SnowSculptureIllustratedBookWindow.h"
#include "game/features/orders/collections/TreasureChestDataHandler.h"
#include "game/startup/GameScene.h"
#include "game/state/handlers/ItemDataHandler.h"
#include "game/state/handlers/MainDataHandler.h"
#include "game/state/records/StoragePathConfig.h"
#include "game/state/rules/ParkIncomeCalculator.h"
#include "tests/core/startup/BootFixture.h"
#include "tests/support/UiTap.h"

namespace collections_test {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// The shipped game on a save prepared on disk: a first run leaves its files, the test rewrites the park file to
// hold five unlocked sculptures and the chest at level 1, and a second run boots from it.
class CollectionsSaveEndToEndTest : public startup_test::BootTest {
protected:
    // The graphics backend and the clock are global, so both are put back before the base class
    // takes the rest down.
    void TearDown() override {
        eng::Graphics::Install(nullptr);
        eng::Clock::Reset();
        BootTest::TearDown();
    }

    // A failed assertion in this helper ends the helper and not the test that called it, so the
    // checks in the test itself still matter.
    void BootToPark() {
        Boot();
        ASSERT_TRUE(RunUntil([] { return game::GameScene::instance != nullptr; }, 10));
        RunFrames(30);
    }
    // Ends a run inside the same process: the backend goes first, then the engine, then the
    // registered singletons. The types are registered again because the next boot starts from the
    // registry that was just reset.
    void EndRun() {
        eng::Graphics::Install(nullptr);
        eng::Engine::Shutdown();
        eng::Registry::ResetAll();
        RegisterTypes();
    }
    void DrawOffscreen() {
        eng::Screen::SetSize(eng::Screen::kDefaultWidth, eng::Screen::kDefaultHeight);
        auto backend = eng::SdlBackend::CreateOffscreen(eng::Screen::kDefaultWidth, eng::Screen::kDefaultHeight);
        ASSERT_NE(backend, nullptr);
        // Ownership of the backend passes to Graphics, so the null check has to come before the
        // move.
        eng::Graphics::Install(std::move(backend));
    }

    static Json Read(const fs::path& path) {
        std::ifstream in(path);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Searching backwards from position 0 can match at the very start only, so this is a
        // prefix test for the three byte UTF-8 mark.
        if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
        return Json::parse(text);
    }
    // The stream is a temporary that is closed by the end of the statement, so the file is
    // complete before anything reads it again.
    static void Write(const fs::path& path, const Json& j) { std::ofstream(path) << j.dump(); }

    // The result points into the document passed in, so the caller must keep that document in a
    // variable while using it. Null means there is no entry for chest 1.
    static const Json* Chest(const Json& park) {
        for (const auto& chest : park["treasureChests"])
            if (chest["chestId"] == 1) return &chest;
        return nullptr;
    }
    // Adds up all entries of item 50000, so coins split over several entries are still counted in
    // full. No entry gives 0.
    static double SavedCoins(const Json& items) {
        double coins = 0;
        for (const auto& item : items["ownItems"])
            if (item["itemId"] == 50000) coins += item["num"]["value"].get<double>();
        return coins;
    }

    template <class T>
    T* WaitFor() {
        // Filled in by the polling condition below, and still null if the window does not appear
        // in time.
        T* found = nullptr;
        RunUntil(
            [&] {
                auto all = eng::GameObject::FindObjectsOfType<T>();
                return (found = all.empty() ? nullptr : all.front()) != nullptr;
            },
            2);
        // Gives the window time to settle before it is tapped or read.
        RunFrames(30);
        return found;
    }
    void Tap(eng::Component& on) {
        ASSERT_TRUE(testutil::Tap(on.gameObject(), "", [this] { RunFrames(1); }));
        RunFrames(2);
    }
};

TEST_F(CollectionsSaveEndToEndTest, TheChestOpenedFromTheBookReachesTheParkAndItemsFiles) {
    SaveNewcomerTutorialsPassed();
    BootToPark();
    // Saved explicitly, so that both files are on disk before the run ends.
    game::MainDataHandler::SaveLocalData();
    const fs::path parkFile = game::StoreUtil::GetFullPath(game::StoragePathConfig::GAMEPLAY_DATA_SAVE_PATH);
    const fs::path itemsFile = game::StoreUtil::GetFullPath(game::StoragePathConfig::ITEM_DATA_SAVE_PATH);
    // Guards the rewrite below: the park file must lie three levels under this test's own data
    // folder.
    ASSERT_EQ(parkFile.parent_path().parent_path().parent_path(), dataDir_) << "the files of this run";
    EndRun();
    Json park = Read(parkFile);
    ASSERT_TRUE(park["snowSculptures"].is_array());
    int unlocked = 0;
    for (auto& sculpture : park["snowSculptures"]) {
        // Ids 53101 to 53105 become unlocked and higher ones locked, whatever the first run had
        // saved.
        const bool first5 = sculpture["id"].get<int>() <= 53105;
        sculpture["isUnlocked"] = first5;
        sculpture["isNew"] = false;
        sculpture["level"] = 1;
        sculpture["exp"] = 0;
        // The flag adds 1 when true. The total of 5 checked below proves that the id limit picked
        // the intended number of entries.
        unlocked += first5;
    }
    ASSERT_EQ(unlocked, 5);
    Json chest = {{"chestId", 1}, {"level", 1}, {"isOpenedLastChest", false}};
    // Replaces the whole list, so chest 1 is its single entry. The explicit array call keeps the
    // one object wrapped in a list.
    park["treasureChests"] = Json::array({chest});
    Write(parkFile, park);

    BootToPark();
    DrawOffscreen();
    ASSERT_EQ(game::SnowSculptureDataHandler::Instance().GetSnowSculptureCurNum(), 5) << "the save was read";
    // Read before the chest is opened, because the reward is measured against this rate.
    const double income = game::ParkIncomeCalculator::GetEveryMinuteProfit().GetDoubleValue();
    ASSERT_GT(income, 0);

    game::IllustratedBookWindow* hub = nullptr;
    // The window arrives through a callback, possibly some frames later, so hub stays null until
    // then and the test waits for it.
    game::WindowMgr::instance->ShowAsync<game::IllustratedBookWindow>("IllustratedBookWindow",
                                                                      [&hub](game::IllustratedBookWindow* window) {
                                                                          hub = window;
                                                                          if (window) window->Init();
                                                                      });
    ASSERT_TRUE(RunUntil([&] { return hub != nullptr; }, 2));
    RunFrames(30);
    Tap(*hub->snowSculptureBtn);
    auto* page = WaitFor<game::SnowSculptureIllustratedBookWindow>();
    ASSERT_NE(page, nullptr);
    // Five sculptures owned against the one that chest level 1 asks for.
    EXPECT_EQ(page->scheduleTxt->text, "5/1");
    // The starting amount comes from memory and the final one from the file, so the saved coins
    // must include the reward.
    const double coinsBefore = game::ItemDataHandler::Instance().GetOwnCoin().GetDoubleValue();
    Tap(*page->awardBtn);
    RunFrames(10);

    // Kept in a variable because savedChest points into it.
    const Json savedPark = Read(parkFile);
    const Json* savedChest = Chest(savedPark);
    ASSERT_NE(savedChest, nullptr);
    EXPECT_EQ((*savedChest)["level"], 2);
    EXPECT_EQ((*savedChest)["isOpenedLastChest"], false);
    // Level 1 grants 30 minutes of the income (the park may earn a little more in the frames of the tap).
    EXPECT_NEAR(SavedCoins(Read(itemsFile)) - coinsBefore, 30 * income, income * 0.01);
    EXPECT_EQ(page->scheduleTxt->text, "5/3") << "the next level's condition";
}

}  // namespace
}  // namespace collections_test
