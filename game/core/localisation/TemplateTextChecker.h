#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace game {

// Checks that every text key a template or scene shows (the localisation keys of its texts) has both languages
// in the language table.
class TemplateTextChecker {
public:
    // One line per missing text, naming the file and the key; empty when every key is there.
    static std::vector<std::string> Check(const std::filesystem::path& assetsDir);
};

}  // namespace game
