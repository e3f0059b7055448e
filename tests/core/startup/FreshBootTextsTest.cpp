#include <gtest/gtest.h>

#include <string>

#include "game/startup/GameScene.h"
#include "tests/core/startup/BootFixture.h"
#include "tests/core/util/LogCapture.h"

namespace {

// The saved state loads (and the start-up unlocks run) before the language table: a fresh start, through the
// intro story into the first tutorial, asks the table for nothing it cannot answer.
class FreshBootTextsTest : public startup_test::BootTest {};

TEST_F(FreshBootTextsTest, AFreshStartLooksUpNoTextTheLanguageTableCannotGive) {
    testutil::LogCapture logs;
    Boot();
    ASSERT_TRUE(RunUntil([] { return game::GameScene::instance != nullptr; }, 10));
    RunUntil([] { return false; }, 3);
    std::string failed;
    for (const auto& line : logs.lines)
        if (line.text.find("GetTextString fail") != std::string::npos) failed += line.text + "\n";
    EXPECT_EQ(failed, "");
    EXPECT_TRUE(logs.Contains("MainDataHandler.Init")) << "the log was captured from the start";
}

}  // namespace
