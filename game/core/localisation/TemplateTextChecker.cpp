/*
 * Reports text keys used in prefabs and scenes that lack a Chinese or English text. Check parses
 * the language table, gathers the template files, collects the keys of each and looks them up in
 * the table. A broken template adds one line and the run goes on, but a broken table ends it, as
 * nothing could be compared.
 */
#include "game/core/localisation/TemplateTextChecker.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/data/Files.h"

namespace game {
namespace {

namespace fs = std::filesystem;

bool HasBothLanguages(const nlohmann::json& table, const std::string& key) {
    auto entry = table.find(key);
    if (entry == table.end() || !entry->is_object()) return false;
    for (const char* language : {"cn", "en"}) {
        auto text = entry->find(language);
        // The type is tested before the value is read, because get throws on a non-string such as
        // null.
        if (text == entry->end() || !text->is_string() || text->get<std::string>().empty()) return false;
    }
    return true;
}

// Every non-empty "localizationKey" in a parsed template, depth first.
void CollectKeys(const nlohmann::json& node, std::vector<std::string>& keys) {
    if (node.is_object()) {
        for (auto it = node.begin(); it != node.end(); ++it) {
            // A null or empty key falls through to the recursion, which finds nothing in it, so a
            // text without a key is not reported.
            if (it.key() == "localizationKey" && it->is_string() && !it->get<std::string>().empty())
                keys.push_back(it->get<std::string>());
            else
                CollectKeys(*it, keys);
        }
    } else if (node.is_array()) {
        for (const auto& child : node) CollectKeys(child, keys);
    }
}

}  // namespace

std::vector<std::string> TemplateTextChecker::Check(const fs::path& assetsDir) {
    std::vector<std::string> faults;
    const auto tableText = eng::Files::ReadText(assetsDir / "Resources" / "language.json");
    // With exceptions off, a failed parse gives a discarded value, so a missing file, read as
    // empty text, and malformed JSON both end at the next check.
    const auto table = nlohmann::json::parse(tableText.value_or(""), nullptr, false);
    if (!table.is_object()) return {"language table: missing or not a JSON object"};
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(assetsDir)) {
        const auto ext = entry.path().extension();
        if (entry.is_regular_file() && (ext == ".prefab" || ext == ".scene")) files.push_back(entry.path());
    }
    // Directory iteration has no fixed order; sorting keeps the report the same from run to run.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        const auto text = eng::Files::ReadText(file);
        const auto tree = nlohmann::json::parse(text.value_or(""), nullptr, false);
        const std::string name = fs::relative(file, assetsDir).generic_string();
        if (tree.is_discarded()) {
            faults.push_back(name + ": not valid JSON");
            continue;
        }
        std::vector<std::string> keys;
        CollectKeys(tree, keys);
        // Keys are not made unique, so one used twice in a file gives two lines.
        for (const auto& key : keys)
            if (!HasBothLanguages(table, key)) faults.push_back(name + ": text \"" + key + "\" lacks \"cn\" or \"en\"");
    }
    return faults;
}

}  // namespace game
