#pragma once
#include <array>
#include <string>

namespace game {

// The tutorials' keys, as saved in the passed list (compared exactly, case included).
struct TutorialKeyEnum {
    static constexpr const char* newer1 = "Newer1";
    static constexpr const char* newer2 = "Newer2";
    static constexpr const char* newer3 = "Newer3";
    static constexpr const char* newer4 = "Newer4";
    static constexpr const char* badBehaviour = "badBehaviour";
    static constexpr const char* skiLowBeltLineUp = "skiLowBeltLineUp";
    static constexpr const char* airPlane = "airPlane";
    static constexpr const char* materialGather = "materialGather";
    static constexpr const char* order = "Order";
    static constexpr const char* treasureHunt = "treasureHunt";
    static constexpr const char* snowSculpture = "snowSculpture";
    static constexpr const char* hotSell = "hotSell";
    static constexpr const char* schoolBus = "schoolBus";
    static constexpr const char* evaluation = "evaluation";

    // Every key in the order of its number for the publisher SDK (1 to 14).
    static constexpr std::array<const char*, 14> all = {
        newer1,       newer2,        newer3,  newer4,       badBehaviour, skiLowBeltLineUp, airPlane,
        materialGather, order, treasureHunt, snowSculpture, hotSell,      schoolBus,        evaluation};

    // The SDK number of a key; 0 for a key that is not a tutorial's.
    static int SdkIdOf(const std::string& key) {
        for (size_t i = 0; i < all.size(); ++i)
            if (key == all[i]) return static_cast<int>(i) + 1;
        return 0;
    }
};

}  // namespace game
