/*
 * Builds a small folder tree in the temp directory and checks which addresses AssetCatalog accepts
 * as files and how it joins them to its root. The root is shared by the whole process, so the
 * fixture saves the earlier one and puts it back, and tests may change it freely in between.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/AssetCatalog.h"

namespace {
namespace fs = std::filesystem;

class AssetCatalogPathTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run side by side out of each other's folders.
        base_ = fs::temp_directory_path() / ("snowfield_catalog_paths_" + std::to_string(::getpid()));
        fs::remove_all(base_);
        root_ = base_ / "assets";
        for (const char* file : {"a.txt", "dir/b.txt", "..dots.txt", "dir/..c.txt"}) Write(root_ / file);
        // A real file next to the root: "../outside.txt" then has to be refused for leaving the
        // folder, not for being missing.
        Write(base_ / "outside.txt");
        fs::create_directories(root_ / "empty");
        earlierRoot_ = eng::AssetCatalog::Root();
        eng::AssetCatalog::SetRoot(root_.string());
    }
    void TearDown() override {
        eng::AssetCatalog::SetRoot(earlierRoot_);
        fs::remove_all(base_);
    }
    static void Write(const fs::path& path) {
        // An ofstream creates the file but not its folders.
        fs::create_directories(path.parent_path());
        std::ofstream(path) << "x";
    }

    fs::path base_, root_;
    std::string earlierRoot_;
};

TEST_F(AssetCatalogPathTest, OnlyFilesInsideTheAssetsFolderExist) {
    struct Case {
        const char* address;
        bool exists;
    };
    // A ".." segment is refused even where it leads back inside, as in "dir/../a.txt", while names
    // that merely begin with two dots are fine. Folders, the empty address and absolute paths do
    // not count as files, and a backslash does not separate folders.
    const Case cases[] = {
        {"a.txt", true},           {"dir/b.txt", true},        {"dir//b.txt", true},
        {"./a.txt", true},         {"..dots.txt", true},       {"dir/..c.txt", true},
        {"missing.txt", false},    {"dir", false},             {"empty", false},
        {"", false},               {"../outside.txt", false},  {"dir/../a.txt", false},
        {"dir/..", false},         {"..", false},              {"/etc/hostname", false},
        {"dir\\b.txt", false},     {"dir/./../../outside.txt", false},
    };
    for (const Case& c : cases) EXPECT_EQ(eng::AssetCatalog::Exists(c.address), c.exists) << c.address;
    // The same answers for a root given with a trailing slash.
    eng::AssetCatalog::SetRoot(root_.string() + "/");
    for (const Case& c : cases) EXPECT_EQ(eng::AssetCatalog::Exists(c.address), c.exists) << c.address << " (root/)";
}

TEST_F(AssetCatalogPathTest, PathsJoinAsFilesystemPathsDo) {
    // The pairs cover the odd rules of path joining: an absolute address replaces the root, an
    // empty root adds nothing, and an empty address after "assets" leaves "assets/". PathOf only
    // joins, so none of these paths has to exist and "../up" is not refused.
    const char* roots[] = {"assets", "assets/", "", "/abs/root", "/", "a//b/"};
    const char* addresses[] = {"Texture/x.png", "x", "", "/abs/file", "a//b", "../up"};
    for (const char* root : roots) {
        eng::AssetCatalog::SetRoot(root);
        for (const char* address : addresses)
            EXPECT_EQ(eng::AssetCatalog::PathOf(address), (fs::path(root) / address).string())
                << "root \"" << root << "\", address \"" << address << "\"";
    }
}

}  // namespace
