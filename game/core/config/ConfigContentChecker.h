#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace game {

// Checks the shipped tables as a whole: every table decodes, ids are unique, compound texts have their parts,
// references name ids that some table defines, and every text key has both languages.
class ConfigContentChecker {
public:
    // One line per fault found under assetsDir (its Config and Resources folders); empty when the data is sound.
    static std::vector<std::string> Check(const std::filesystem::path& assetsDir);
};

}  // namespace game
