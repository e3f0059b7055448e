/*
 * Gathers asset references from template files and reports those that nothing serves.
 * TemplateRequests walks the folder and parses each template, Collect descends through its JSON
 * and records where each reference sits, and Faults tests the requests one by one. The results of
 * the first step can be passed straight to the last, but Faults accepts requests from elsewhere
 * too.
 */
#include "engine/assets/AssetReferenceChecker.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/assets/AssetCatalog.h"
#include "engine/render/Sprite.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

bool IsSpriteAddress(const std::string& address) {
    const std::string ext = AssetCatalog::ExtensionOf(address);
    return ext == ".png" || ext == ".svg";
}

// Walks a template's JSON; `where` is the object path (names joined by '/') and the field being read.
void Collect(const nlohmann::json& node, const std::string& file, const std::string& where,
             std::vector<AssetRequest>& out) {
    if (node.is_object()) {
        // An object with a string "asset" is itself the reference, so the walk stops here and its
        // other fields are not searched.
        if (auto it = node.find("asset"); it != node.end() && it->is_string()) {
            out.push_back({it->get<std::string>(), file + ": " + where});
            return;
        }
        // Only an object that also has "components" extends the path; a "name" field in other data
        // does not.
        std::string here = where;
        if (auto name = node.find("name"); name != node.end() && name->is_string() && node.contains("components"))
            here = where.empty() ? name->get<std::string>() : where + "/" + name->get<std::string>();
        for (const auto& [key, value] : node.items()) {
            if (key == "components" || key == "children") {
                Collect(value, file, here, out);
                continue;
            }
            // A component of type Image with a "sprite" field, on Icon inside Body, is recorded as
            // "Body/Icon Image.sprite".
            Collect(value, file, here + (node.contains("type") && node["type"].is_string()
                                             ? " " + node["type"].get<std::string>() + "." + key
                                             : "." + key),
                    out);
        }
    } else if (node.is_array()) {
        // Items get the array's own path without an index, so references in one list can share the
        // same place.
        for (const auto& item : node) Collect(item, file, where, out);
    }
}

}  // namespace

std::vector<AssetRequest> AssetReferenceChecker::TemplateRequests() {
    std::vector<AssetRequest> requests;
    const fs::path root = AssetCatalog::Root();
    std::vector<std::string> files;
    std::error_code error;
    // An error while opening or advancing ends the walk without throwing, and the files found up
    // to then are still read.
    for (auto it = fs::recursive_directory_iterator(root, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error)) {
        const std::string ext = it->path().extension().string();
        if (it->is_regular_file() && (ext == ".prefab" || ext == ".scene"))
            files.push_back(fs::relative(it->path(), root).generic_string());
    }
    // Directory order is unspecified; sorting keeps the report the same from run to run.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        auto text = AssetCatalog::ReadText(file);
        if (!text) continue;
        const auto json = nlohmann::json::parse(*text, nullptr, false);
        // A template that does not parse is reported by the loader and the template tests, not here.
        if (!json.is_discarded()) Collect(json, file, "", requests);
    }
    return requests;
}

// A sprite may be served by a file other than the one named, so it is resolved through Sprite;
// other addresses must exist as written.
bool AssetReferenceChecker::IsServed(const std::string& address) {
    return IsSpriteAddress(address) ? !Sprite::ServingAddress(address).empty() : AssetCatalog::Exists(address);
}

std::vector<std::string> AssetReferenceChecker::Faults(const std::vector<AssetRequest>& requests) {
    std::vector<std::string> faults;
    // Requests are not merged: an address missing in three places gives three lines.
    for (const auto& request : requests)
        if (!IsServed(request.address)) faults.push_back(request.askedBy + ": no file serves " + request.address);
    return faults;
}

}  // namespace eng
