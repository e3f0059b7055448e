/*
 * Checks saving and loading through StoreUtil on real files, then the data folder rules of
 * FileUtil and the failure modes of JsonUtil. The storage tests work in a temporary folder that
 * the fixture sets as the persistent data path, and they compare raw bytes so that a change of the
 * file format shows up. Entry and Record describe their fields through Reflect, which serves both
 * writing and reading.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/core/storage/StoreUtil.h"
#include "game/core/util/BigNumber.h"
#include "tests/core/util/LogCapture.h"

namespace {

// The order of the calls in Reflect is the order of the keys in the file.
struct Entry {
    int id = 0;
    bool isUnlocked = false;
    template <class V>
    void Reflect(V& v) {
        v("id", id);
        v("isUnlocked", isUnlocked);
    }
};

// Its defaults cover a float, a BigNumber, non-ASCII text, a list of objects, a map and a null
// pointer, so saving a default Record exercises them together.
struct Record {
    float praise = 90;
    game::BigNumber coin{1234.5};
    std::string name = "雪场";
    std::vector<Entry> entries{{10001, true}, {20030, false}};
    std::map<std::string, float> counters{{"ad", 2.0f}};
    std::shared_ptr<Entry> pending;
    template <class V>
    void Reflect(V& v) {
        v("praise", praise);
        v("coin", coin);
        v("name", name);
        v("entries", entries);
        v("counters", counters);
        v("pending", pending);
    }
};

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened reads as an empty
// string.
std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class StoreUtilTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test name is part of the folder name, so two tests of this fixture do not share
        // files. Leftovers of an aborted run are deleted before the path is set.
        root = std::filesystem::temp_directory_path() /
               ("snowfield-store-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(root);
        game::FileUtil::SetPersistentDataPath(root);
    }
    void TearDown() override { std::filesystem::remove_all(root); }
    std::filesystem::path root;
    testutil::LogCapture log;
};

TEST_F(StoreUtilTest, SaveRoundTripsByteForByte) {
    ASSERT_TRUE(game::StoreUtil::Save("svr/game_play_data.json", Record{}));
    std::filesystem::path file = root / "Storage" / "svr" / "game_play_data.json";
    EXPECT_EQ(game::StoreUtil::GetFullPath("svr/game_play_data.json"), file);
    std::string bytes = ReadBytes(file);
    // The file starts with the UTF-8 byte order mark. Whole floats keep a decimal (90.0), text is
    // written unescaped and a null pointer becomes null.
    EXPECT_EQ(bytes,
              "\xEF\xBB\xBF{\"praise\":90.0,\"coin\":{\"value\":1234.5},\"name\":\"雪场\",\"entries\":[{\"id\":10001,"
              "\"isUnlocked\":true},{\"id\":20030,\"isUnlocked\":false}],\"counters\":{\"ad\":2.0},\"pending\":null}");

    auto loaded = game::StoreUtil::Load<Record>("svr/game_play_data.json");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->coin, game::BigNumber(1234.5));
    // Saving the loaded record again must give the same bytes, which covers the fields that are
    // not compared one by one.
    ASSERT_TRUE(game::StoreUtil::Save("svr/game_play_data.json", *loaded));
    EXPECT_EQ(ReadBytes(file), bytes);
}

TEST_F(StoreUtilTest, TruncatedFileIsKeptAsideAndDefaultsAreUsed) {
    ASSERT_TRUE(game::StoreUtil::Save("svr/item_data.json", Record{}));
    std::filesystem::path file = game::StoreUtil::GetFullPath("svr/item_data.json");
    std::string bytes = ReadBytes(file);
    // Half of the bytes leaves the JSON object unclosed, so decoding has to fail.
    std::filesystem::resize_file(file, bytes.size() / 2);

    EXPECT_FALSE(game::StoreUtil::Load<Record>("svr/item_data.json"));
    EXPECT_FALSE(std::filesystem::exists(file));
    std::filesystem::path aside = file;
    // The suffix goes after the full name: item_data.json.corrupt. The damaged bytes are moved
    // there unchanged, and the original name becomes free.
    aside += ".corrupt";
    EXPECT_EQ(ReadBytes(aside), bytes.substr(0, bytes.size() / 2));
    EXPECT_TRUE(log.Contains("DeserializeFromString fail"));
    EXPECT_TRUE(log.Contains("kept aside"));
}

TEST_F(StoreUtilTest, MissingEmptyAndNullFilesLoadAsNothingAndAreLeftAlone) {
    EXPECT_FALSE(game::StoreUtil::Load<Record>("svr/user_data.json"));
    for (const char* text : {"", "null"}) {
        std::filesystem::path file = game::StoreUtil::GetFullPath("svr/user_data.json");
        // Nothing was saved in this test, so the folder does not exist yet and the stream could
        // not create the file.
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream is closed at the end of the statement, so the text is on disk
        // before Load opens the file.
        std::ofstream(file) << text;
        EXPECT_FALSE(game::StoreUtil::Load<Record>("svr/user_data.json")) << text;
        EXPECT_TRUE(std::filesystem::exists(file)) << text;
    }
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 0);
}

TEST_F(StoreUtilTest, RemoveDirDeletesTheSaveFolder) {
    ASSERT_TRUE(game::StoreUtil::Save("svr/user_data.json", Entry{}));
    EXPECT_TRUE(game::StoreUtil::RemoveDir("svr"));
    EXPECT_FALSE(std::filesystem::exists(root / "Storage" / "svr"));
    // Removing a folder that is already gone also counts as success.
    EXPECT_TRUE(game::StoreUtil::RemoveDir("svr"));
}

TEST(FileUtil, DataFolderFollowsXdg) {
    const char* home = std::getenv("HOME");
    // Copied because the pointer from getenv may no longer be good after setenv; home itself is
    // used later just as a null test.
    const std::string realHome = home ? home : "";
    setenv("XDG_DATA_HOME", "/tmp/xdg-data", 1);
    EXPECT_EQ(game::FileUtil::PersistentDataPath(), std::filesystem::path("/tmp/xdg-data/snowfield"));
    unsetenv("XDG_DATA_HOME");
    setenv("HOME", "/home/player", 1);
    EXPECT_EQ(game::FileUtil::PersistentDataPath(), std::filesystem::path("/home/player/.local/share/snowfield"));
    // An explicitly set path wins over the environment.
    game::FileUtil::SetPersistentDataPath("/srv/data");
    EXPECT_EQ(game::StoreUtil::LOCAL_STORAGE_PATH_PREFIX(), std::filesystem::path("/srv/data/Storage"));
    if (home) setenv("HOME", realHome.c_str(), 1);
    else unsetenv("HOME");
}

TEST(JsonUtil, ThrowableDecodingFailureIsPassedOn) {
    testutil::LogCapture log;
    EXPECT_THROW(game::JsonUtil::ToObject<Entry>("{\"id\":\"x\"}", true), game::JsonUtil::DecodeError);
    EXPECT_FALSE(game::JsonUtil::ToObject<Entry>("{\"id\":\"x\"}", false));
    // Empty text is no decoding error: it gives an empty result even when throwing is asked for.
    EXPECT_FALSE(game::JsonUtil::ToObject<Entry>("", true));
    EXPECT_EQ(game::JsonUtil::ToString(std::shared_ptr<Entry>()), "null");
}

}  // namespace
