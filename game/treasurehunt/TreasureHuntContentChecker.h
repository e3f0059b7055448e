#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace game {

// What the hunt's content must hold that the tables' own decoding cannot see: the limits its boards are made
// within, and its window templates with the children their fields name.
class TreasureHuntContentChecker {
public:
    static std::vector<std::string> Check(const std::filesystem::path& assetsDir);
};

}  // namespace game
