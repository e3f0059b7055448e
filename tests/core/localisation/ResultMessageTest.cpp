/*
 * Checks when a DataHandlerCallResult settles its message: a keyed one at the moment msg is read,
 * a fixed one not at all. Each case goes through the same steps, from a reset registry through
 * making and copying the answer to loading the table and reading both.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Registry.h"
#include "game/core/localisation/LocalizationMgr.h"
#include "game/core/records/DataHandlerCallResult.h"
#include "tests/core/util/LogCapture.h"

namespace {

using game::DataHandlerCallResult;
using game::LocalizationMgr;

// No case spells out "showToast_Success": it is the key GetSucc uses when it is given no text.
constexpr const char* kTable = R"({
  "showToast_Success": {"cn": "成功", "en": "Done"},
  "ShowToast_CanUnlockZone": {"cn": "可以解锁", "en": "Can unlock"},
  "showToast_MaxLevel": {"cn": "已满级", "en": "Max level"}
})";

class ResultMessageTest : public ::testing::Test {
protected:
    void TearDown() override { eng::Registry::ResetAll(); }
    testutil::LogCapture logs;
};

// Answers made before the language table is loaded (as the saved state's loading makes them) look nothing up;
// read once it is, they give its texts, in the language then chosen; fixed texts stay as they are.
TEST_F(ResultMessageTest, AKeyedAnswerMadeBeforeTheTableIsLoadedReadsTheLoadedText) {
    struct Case {
        const char* name;
        // A function rather than a finished answer, so that the answer is made inside the loop
        // after the reset, not while the array is filled.
        std::function<DataHandlerCallResult()> make;
        bool result;
        const char* en;
    };
    const Case cases[] = {
        {"plain success", [] { return DataHandlerCallResult::GetSucc(); }, true, "Done"},
        {"keyed success", [] { return DataHandlerCallResult::SuccWithKey("ShowToast_CanUnlockZone"); }, true,
         "Can unlock"},
        {"keyed refusal", [] { return DataHandlerCallResult::FailWithKey("showToast_MaxLevel"); }, false, "Max level"},
        {"fixed success", [] { return DataHandlerCallResult::GetSucc("材料解锁成功"); }, true, "材料解锁成功"},
        {"fixed refusal", [] { return DataHandlerCallResult::GetFail("条件不满足"); }, false, "条件不满足"},
    };
    for (const Case& c : cases) {
        // Drops the table loaded for the case before; otherwise an early lookup would succeed and
        // go unnoticed.
        eng::Registry::ResetAll();
        const DataHandlerCallResult made = c.make();
        const DataHandlerCallResult copied = made;
        // A lookup without a table logs a warning, so an empty log shows that none was made.
        EXPECT_TRUE(logs.lines.empty()) << c.name;
        LocalizationMgr::Instance().RealInit(kTable);
        LocalizationMgr::Instance().SetLanguage(game::LanguageEnum::en);
        EXPECT_EQ(made.result, c.result) << c.name;
        EXPECT_EQ(made.msg, c.en) << c.name;
        EXPECT_EQ(copied.msg, c.en) << c.name;
        // Joining msg to other text has to resolve the key just as comparing it does.
        EXPECT_EQ("says: " + made.msg, std::string("says: ") + c.en) << c.name;
        EXPECT_TRUE(logs.lines.empty()) << c.name;
    }
}

}  // namespace
