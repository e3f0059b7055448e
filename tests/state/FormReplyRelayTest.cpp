#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/state/handlers/FormReplyRelay.h"

namespace {

using game::IFormPoster;

// A relay is armed again for each post it carries: each callback hears its own reply once, and nothing of the
// reply the relay carried before (a long failure text, a code) is left in the next.
TEST(FormReplyRelayTest, EachPostHearsItsOwnReplyOnceAndNothingOfTheLastOne) {
    struct Case {
        bool fail;
        int httpCode;
        std::string text;  // the error text of a failure, the reply of a success
        IFormPoster::Outcome heard;
    };
    const std::vector<Case> cases{
        {true, 503, "the back end is not reachable at this moment", {false, 503, "the back end is not reachable at this moment"}},
        {false, 200, R"({"code":7,"msg":"ok"})", {true, 7, "ok"}},
        {false, 200, "", {false, -1, "Request result is null"}},
        {false, 200, R"({"code":0})", {true, 0, ""}},
    };
    game::FormReplyRelay relay;
    for (const Case& c : cases) {
        std::vector<IFormPoster::Outcome> heard;
        relay.Arm([&heard](const IFormPoster::Outcome& outcome) { heard.push_back(outcome); });
        if (c.fail)
            relay.OnFail(c.httpCode, c.text);
        else
            relay.OnSuccess(c.text);
        relay.OnFail(500, "told after the callback was used");
        ASSERT_EQ(heard.size(), 1u) << c.text;
        EXPECT_EQ(heard[0].success, c.heard.success) << c.text;
        EXPECT_EQ(heard[0].code, c.heard.code) << c.text;
        EXPECT_EQ(heard[0].msg, c.heard.msg) << c.text;
    }
}

}  // namespace
