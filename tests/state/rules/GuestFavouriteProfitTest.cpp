#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/state/handlers/GuestDataHandler.h"
#include "game/state/rules/GuestProfitRules.h"
#include "state/rules/EconTestSupport.h"

namespace econ_test {

using game::GuestProfitRules;

constexpr int kCollegeBoy = 60000;  // attribute value 0.5
constexpr int kProgrammer = 60004;  // attribute value 1.0, favours the food court

// Every food table, the bar and the shops pay the programmer his own rate and are known objects to everyone
// else; an unknown object still warns and pays the plain rate.
TEST_F(EconTest, TheProgrammerFavoursEveryFoodTableAndTheBarAndShops) {
    Start();
    ASSERT_TRUE(game::GuestDataHandler::Instance().TryUnlockGuest(kProgrammer));
    std::vector<std::string> warnings;
    const int token = eng::Log::AddListener([&](const std::string& text, const std::string&, eng::LogLevel level) {
        if (level == eng::LogLevel::Warning) warnings.push_back(text);
    });
    struct Case {
        int parkObj;
        int guest;
        float expected;
        bool warns;
    } cases[] = {
        {34020, kProgrammer, 2.0f, false}, {34023, kProgrammer, 2.0f, false}, {34024, kProgrammer, 2.0f, false},
        {34025, kProgrammer, 2.0f, false}, {34026, kProgrammer, 2.0f, false}, {34081, kProgrammer, 2.0f, false},
        {34024, kCollegeBoy, 1.0f, false}, {34025, kCollegeBoy, 1.0f, false}, {34160, kProgrammer, 1.0f, true},
    };
    for (const Case& c : cases) {
        warnings.clear();
        EXPECT_FLOAT_EQ(GuestProfitRules::GetGuestCurProfit(c.guest, c.parkObj), c.expected)
            << "object " << c.parkObj << ", guest " << c.guest;
        EXPECT_EQ(!warnings.empty(), c.warns) << "object " << c.parkObj << ", guest " << c.guest;
        if (c.warns && !warnings.empty()) {
            EXPECT_NE(warnings.front().find("parkObj=" + std::to_string(c.parkObj) + ",guestId=" +
                                            std::to_string(c.guest)),
                      std::string::npos)
                << warnings.front();
        }
    }
    eng::Log::RemoveListener(token);
}

}  // namespace econ_test
