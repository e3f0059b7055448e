#pragma once
#include <string>

namespace game {

// One effect pool as the effect service sees it: its key, its copies and how many of them are handed out.
struct EffectPoolStat {
    std::string key;
    int size = 0;
    int inUse = 0;
};

}  // namespace game
