#pragma once
#include <array>
#include <string>
#include <vector>

#include "game/core/config/MainTaskTypeEnum.h"
#include "game/core/records/BigNumItemData.h"

namespace game {

// One main task: what to do (the values' meaning depends on the kind), its texts and its rewards.
class MainTaskConfig {
public:
    enum class DescType : int { WindowDesc = 0, MainPageDesc = 1 };

    int id = 0;
    MainTaskTypeEnum type = MainTaskTypeEnum::None;
    float value1 = 0;
    float value2 = 0;
    float value3 = 0;
    std::string story;
    std::string windowDesc;
    std::string mainPageDesc;
    std::vector<BigNumItemData> rewards;

    template <class V>
    void Reflect(V& v) {
        v("id", id);
        v("type", type);
        v("value1", value1);
        v("value2", value2);
        v("value3", value3);
        v("story", story);
        v("windowDesc", windowDesc);
        v("mainPageDesc", mainPageDesc);
        v("rewards", rewards);
    }

    // The localised task text with its three values filled in; empty for an unknown kind or text type.
    std::string GetDesc(DescType descType) const;

private:
    // The texts of {0}, {1} and {2} for the task's kind.
    std::array<std::string, 3> GetPlaceHolderValues() const;
};

}  // namespace game
