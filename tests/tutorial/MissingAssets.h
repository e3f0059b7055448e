#pragma once
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/AssetCatalog.h"

namespace tutorial_test {

// The shipped assets copied to a temporary folder without some files (addresses such as
// "WindowPrefab/HotSellPage.prefab"), read by the catalogue while this lives: a load of those finds nothing, as with
// a broken install. What was loaded before stays cached, so it is made before the first load of them.
class MissingAssets {
public:
    explicit MissingAssets(const std::vector<std::string>& addresses) {
        namespace fs = std::filesystem;
        previous_ = eng::AssetCatalog::Root();
        root_ = fs::temp_directory_path() / ("snowfield-missing-assets-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::copy(previous_, root_, fs::copy_options::recursive);
        for (const std::string& address : addresses) fs::remove(root_ / address);
        eng::AssetCatalog::SetRoot(root_.string());
    }
    ~MissingAssets() {
        eng::AssetCatalog::SetRoot(previous_);
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    MissingAssets(const MissingAssets&) = delete;
    MissingAssets& operator=(const MissingAssets&) = delete;

private:
    std::string previous_;
    std::filesystem::path root_;
};

}  // namespace tutorial_test
