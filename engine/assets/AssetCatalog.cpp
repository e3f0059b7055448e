/*
 * Maps addresses to files under one root folder and answers whether they exist, what text they
 * hold and which of them a label covers. The root and the parsed labels live in one shared state,
 * and the labels are read on first use. PathOf only joins strings, so the lookups here check an
 * address with IsSafe before touching the disk.
 */
#include "engine/assets/AssetCatalog.h"

#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Registry.h"

namespace eng {
namespace fs = std::filesystem;
namespace {

struct CatalogState {
    std::string root = "assets";
    bool labelsRead = false;
    std::map<std::string, std::vector<std::string>> labels;
};

// The registered reset puts back the default root and forgets the labels. The flag is set before
// registering, so State() called from the reset does not register a second one.
CatalogState& State() {
    static CatalogState state;
    static bool registered = false;
    if (!registered) {
        registered = true;
        Registry::Add([] { State() = CatalogState{}; });
    }
    return state;
}

std::map<std::string, std::vector<std::string>> ParseLabels(const std::string& text) {
    std::map<std::string, std::vector<std::string>> labels;
    // The false argument turns off exceptions: malformed text gives a discarded value, which is
    // not an object and so takes the same exit as a wrong top-level type.
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) {
        Log::Error("labels.json is not a JSON object");
        return labels;
    }
    for (auto& [label, folders] : json.items()) {
        if (!folders.is_array()) continue;
        // The label's entry is created by its first string, so a label with an empty list is later
        // reported as unknown.
        for (auto& folder : folders)
            if (folder.is_string()) labels[label].push_back(folder.get<std::string>());
    }
    return labels;
}

// Appends the root joined with the address, as `fs::path(root) / address` joins them.
void AppendPath(std::string& out, const std::string& root, std::string_view address) {
    // An absolute address replaces the root instead of being appended to it.
    if (!address.empty() && address.front() == '/') {
        out.append(address);
        return;
    }
    out.append(root);
    if (!root.empty() && root.back() != '/') out.push_back('/');
    out.append(address);
}

}  // namespace

// The labels belong to the old root, so they are dropped and read again on the next label lookup.
void AssetCatalog::SetRoot(const std::string& root) {
    State().root = root;
    State().labelsRead = false;
    State().labels.clear();
}

const std::string& AssetCatalog::Root() { return State().root; }

bool AssetCatalog::IsSafe(std::string_view address) {
    if (address.empty() || address.front() == '/' || address.find('\\') != std::string_view::npos) return false;
    // Every part between slashes: a ".." one climbs out.
    for (size_t start = 0;;) {
        const size_t end = address.find('/', start);
        // Whole parts are compared: "a/../b" is refused, while "a..b/c" passes.
        if (address.substr(start, end == std::string_view::npos ? end : end - start) == "..") return false;
        if (end == std::string_view::npos) return true;
        start = end + 1;
    }
}

std::string AssetCatalog::PathOf(std::string_view address) {
    std::string path;
    AppendPath(path, Root(), address);
    return path;
}

bool AssetCatalog::Exists(std::string_view address) {
    if (!IsSafe(address)) return false;
    // Kept from one question to the next (and per thread, as loads may be asked from any).
    thread_local std::string path;
    path.clear();
    AppendPath(path, Root(), address);
    struct stat status {};
    // A folder fails the regular-file test, so label folders need their own check in
    // AddressesWithLabel.
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

std::optional<std::string> AssetCatalog::ReadText(const std::string& address) {
    if (!Exists(address)) return std::nullopt;
    std::ifstream in(PathOf(address), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    std::string text = buffer.str();
    // Drops a leading UTF-8 byte order mark so that parsers start at the real text.
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
    return text;
}

const std::map<std::string, std::vector<std::string>>& AssetCatalog::Labels() {
    auto& state = State();
    if (!state.labelsRead) {
        // Set before reading, so a missing file is warned about once and not looked for again
        // until the state is reset or the root changes.
        state.labelsRead = true;
        if (auto text = ReadText("labels.json"))
            state.labels = ParseLabels(*text);
        else
            Log::Warning("labels.json not found under " + state.root);
    }
    return state.labels;
}

std::vector<std::string> AssetCatalog::AddressesWithLabel(const std::string& label) {
    std::vector<std::string> addresses;
    auto it = Labels().find(label);
    if (it == Labels().end()) {
        Log::Warning("Unknown asset label: " + label);
        return addresses;
    }
    for (const auto& folder : it->second) {
        std::error_code ec;
        if (!IsSafe(folder) || !fs::is_directory(PathOf(folder), ec)) continue;
        for (auto& entry : fs::recursive_directory_iterator(PathOf(folder), ec))
            if (entry.is_regular_file())
                addresses.push_back(fs::relative(entry.path(), Root()).generic_string());
    }
    // Overlapping folders can list a file twice; sorting makes the duplicates neighbours, which
    // unique needs.
    std::sort(addresses.begin(), addresses.end());
    addresses.erase(std::unique(addresses.begin(), addresses.end()), addresses.end());
    return addresses;
}

std::string AssetCatalog::NameOf(const std::string& address) { return fs::path(address).stem().string(); }

// The dot is included and the case kept, so "a/b.PNG" gives ".PNG", which does not equal ".png".
std::string AssetCatalog::ExtensionOf(const std::string& address) { return fs::path(address).extension().string(); }

}  // namespace eng
