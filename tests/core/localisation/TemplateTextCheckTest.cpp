/*
 * Runs TemplateTextChecker::Check on a folder of assets and looks at the list of faults it
 * returns, one string for each. The shipped assets must give an empty list, while a small folder
 * written for the second test must give exactly the expected faults.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "game/core/localisation/TemplateTextChecker.h"

namespace {

namespace fs = std::filesystem;
using game::TemplateTextChecker;

TEST(TemplateTextChecker, ShippedTemplatesHaveEveryTextInBothLanguages) {
    const auto faults = TemplateTextChecker::Check(SNOWFIELD_SOURCE_ASSETS);
    std::string all;
    // Joined so that a failing run prints the whole list at once.
    for (const auto& f : faults) all += f + "\n";
    EXPECT_TRUE(faults.empty()) << all;
}

TEST(TemplateTextChecker, AKeyMissingALanguageOrMissingAltogetherIsNamedWithItsFile) {
    // The process id keeps test processes running side by side out of each other's folder.
    const fs::path root = fs::temp_directory_path() / ("texts_" + std::to_string(::getpid()));
    fs::create_directories(root / "Resources");
    fs::create_directories(root / "WindowPrefab");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before Check reads it.
    std::ofstream(root / "Resources" / "language.json")
        << R"({"ok": {"cn": "好", "en": "Good"}, "half": {"cn": "半"}, "blank": {"cn": "", "en": "x"}})";
    std::ofstream(root / "WindowPrefab" / "W.prefab") << R"({"name": "W", "components": [
        {"type": "LocalizationText", "localizationKey": "ok"}], "children": [
        {"name": "A", "components": [{"type": "LocalizationText", "localizationKey": "half"}]},
        {"name": "B", "components": [{"type": "LocalizationText", "localizationKey": "nowhere"}]},
        {"name": "C", "components": [{"type": "LocalizationText", "localizationKey": "blank"}]},
        {"name": "D", "components": [{"type": "LocalizationText", "localizationKey": ""}]}]})";
    std::ofstream(root / "Broken.scene") << "{ not json";
    // The comparison covers order too: faults within the prefab follow its children. The
    // unreadable scene is reported without ending the check.
    EXPECT_EQ(TemplateTextChecker::Check(root), (std::vector<std::string>{
                                                   "Broken.scene: not valid JSON",
                                                   "WindowPrefab/W.prefab: text \"half\" lacks \"cn\" or \"en\"",
                                                   "WindowPrefab/W.prefab: text \"nowhere\" lacks \"cn\" or \"en\"",
                                                   "WindowPrefab/W.prefab: text \"blank\" lacks \"cn\" or \"en\"",
                                               }));
    fs::remove_all(root);
}

}  // namespace
