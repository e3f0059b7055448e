#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// Addresses are paths under the assets folder ("Texture/Device/belt1.png"); labels.json maps a label to folders.
class AssetCatalog {
public:
    static void SetRoot(const std::string& root);
    static const std::string& Root();

    // False for addresses that leave the assets folder (absolute, "..", a backslash) as well as for missing files
    // and folders. Asking needs no memory once the kept path buffer has grown to the longest path asked for.
    static bool Exists(std::string_view address);
    // The root joined with the address as a filesystem path joins them (an absolute address stands alone).
    static std::string PathOf(std::string_view address);
    static std::optional<std::string> ReadText(const std::string& address);

    // Every file under the label's folders, sorted by address; empty (with a warning) for an unknown label.
    static std::vector<std::string> AddressesWithLabel(const std::string& label);

    // File name without folder and extension: the name a resource is found by.
    static std::string NameOf(const std::string& address);
    static std::string ExtensionOf(const std::string& address);

private:
    static bool IsSafe(std::string_view address);
    static const std::map<std::string, std::vector<std::string>>& Labels();
};

}  // namespace eng
