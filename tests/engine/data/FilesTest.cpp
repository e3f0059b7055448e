/*
 * Checks that text files are written whole or not at all, and that reading, existence checks and
 * folder deletion cope with missing paths. Writes go to a temporary path next to the target and
 * are then renamed over it, so the tests plant leftovers or obstacles at that path. Each test
 * works under its own root folder, emptied before and after.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/data/Files.h"

namespace {

namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Log::SetOutputEnabled(false);
        // The process id keeps test processes running at the same time out of each other's folder.
        // The root is not created here; the first write has to make it.
        root_ = fs::temp_directory_path() / ("snowfield_files_" + std::to_string(::getpid()));
        fs::remove_all(root_);
    }
    void TearDown() override { fs::remove_all(root_); }

    static std::string Bytes(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path root_;
};

TEST_F(FilesTest, WriteCreatesFoldersAddsTheBomAndReadSkipsIt) {
    fs::path file = root_ / "Storage" / "svr" / "user_data.json";
    EXPECT_FALSE(eng::Files::Exists(file));
    EXPECT_FALSE(eng::Files::ReadText(file).has_value());

    ASSERT_TRUE(eng::Files::WriteAtomic(file, R"({"s":"雪"})"));
    // The file starts with the three bytes EF BB BF, which Bytes shows and ReadText drops.
    EXPECT_EQ(Bytes(file), "\xEF\xBB\xBF{\"s\":\"雪\"}");
    EXPECT_EQ(eng::Files::ReadText(file), R"({"s":"雪"})");

    // Passing false leaves the mark out, and the shorter text replaces the old content completely.
    ASSERT_TRUE(eng::Files::WriteAtomic(file, "x", false));
    EXPECT_EQ(Bytes(file), "x");
    EXPECT_FALSE(eng::Files::Exists(eng::Files::TemporaryPath(file)));
}

TEST_F(FilesTest, AWriteInterruptedBeforeTheRenameLeavesThePreviousFileWhole) {
    fs::path file = root_ / "svr" / "item_data.json";
    ASSERT_TRUE(eng::Files::WriteAtomic(file, R"({"curUUid":3})"));
    {
        // The inner block closes the stream, so the partial text is on disk before the file is
        // read. The leftover must neither be read in place of the real file nor block the next
        // write.
        std::ofstream stale(eng::Files::TemporaryPath(file), std::ios::binary);
        stale << "\xEF\xBB\xBF{\"curUU";  // the half-written temporary file of a crash
    }
    EXPECT_EQ(eng::Files::ReadText(file), R"({"curUUid":3})");

    ASSERT_TRUE(eng::Files::WriteAtomic(file, R"({"curUUid":4})"));
    EXPECT_EQ(eng::Files::ReadText(file), R"({"curUUid":4})");
    EXPECT_FALSE(eng::Files::Exists(eng::Files::TemporaryPath(file)));
}

TEST_F(FilesTest, FailuresReturnFalseAndKeepTheOldFile) {
    fs::path file = root_ / "save.json";
    ASSERT_TRUE(eng::Files::WriteAtomic(file, "old"));
    fs::create_directories(eng::Files::TemporaryPath(file));  // the temporary cannot be opened as a file
    EXPECT_FALSE(eng::Files::WriteAtomic(file, "new"));
    EXPECT_EQ(eng::Files::ReadText(file), "old");

    ASSERT_TRUE(eng::Files::WriteAtomic(root_ / "plain", "x"));
    EXPECT_FALSE(eng::Files::WriteAtomic(root_ / "plain" / "below.json", "x"));  // parent is a file
    EXPECT_FALSE(eng::Files::ReadText(root_).has_value());                        // a folder is no text file
}

TEST_F(FilesTest, DeleteFolderRemovesEverythingAndAcceptsAMissingFolder) {
    ASSERT_TRUE(eng::Files::WriteAtomic(root_ / "svr" / "a" / "b.json", "x"));
    EXPECT_TRUE(eng::Files::DeleteFolder(root_ / "svr"));
    EXPECT_FALSE(eng::Files::Exists(root_ / "svr"));
    EXPECT_TRUE(eng::Files::Exists(root_));
    // A folder that is already gone counts as success, so deleting twice is fine.
    EXPECT_TRUE(eng::Files::DeleteFolder(root_ / "svr"));
}

}  // namespace
