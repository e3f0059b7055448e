#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace eng {

// An asset address something asks for, and where it is asked for ("WindowPrefab/Shop.prefab: Body/Icon.sprite").
struct AssetRequest {
    std::string address;
    std::string askedBy;
};

// Finds asset addresses that no file serves. Sprite addresses count as served by their PNG or by the SVG of the same
// name; every other address needs its own file. Reads through AssetCatalog, so its root must be the assets folder.
class AssetReferenceChecker {
public:
    // Every {"asset": ...} reference in the templates and scenes under the assets folder, in file order.
    static std::vector<AssetRequest> TemplateRequests();
    static bool IsServed(const std::string& address);
    // One line per request no file serves: "<asked by>: no file serves <address>".
    static std::vector<std::string> Faults(const std::vector<AssetRequest>& requests);
};

}  // namespace eng
