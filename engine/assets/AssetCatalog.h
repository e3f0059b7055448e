#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace eng {

// Addresses are paths under the assets folder ("Texture/Device/belt1.png"); labels.json maps a label to folders.
class AssetCatalog {
public:
    static void SetRoot(const std::string& root);
    static const std::string& Root();

    // False for addresses that leave the assets folder (absolute, "..") as well as for missing files.
    static bool Exists(const std::string& address);
    static std::string PathOf(const std::string& address);
    static std::optional<std::string> ReadText(const std::string& address);

    // Every file under the label's folders, sorted by address; empty (with a warning) for an unknown label.
    static std::vector<std::string> AddressesWithLabel(const std::string& label);

    // File name without folder and extension: the name a resource is found by.
    static std::string NameOf(const std::string& address);
    static std::string ExtensionOf(const std::string& address);

private:
    static bool IsSafe(const std::string& address);
    static const std::map<std::string, std::vector<std::string>>& Labels();
};

}  // namespace eng
