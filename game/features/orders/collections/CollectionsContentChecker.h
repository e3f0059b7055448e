#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace game {

// What the collection tables must hold that their decoding cannot see: every sculpture has its level rows 1-10,
// the sculpture chest has its levels 1-5, every card row names an item that is a function card, and only the kinds
// that act when used (coin and guest cards) offer a use button.
class CollectionsContentChecker {
public:
    static std::vector<std::string> Check(const std::filesystem::path& assetsDir);
};

}  // namespace game
