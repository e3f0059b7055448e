/*
 * Gives a test its own assets directory: the constructor empties it and points the catalogue at
 * it, Write fills it, and the destructor deletes it.
 */
#pragma once
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/AssetCatalog.h"

namespace testutil {

// A throw-away assets folder that the catalogue reads from while it lives.
class AssetFolder {
public:
    AssetFolder() {
        // The process id keeps test programs running side by side apart; two folders within one
        // process would share the path.
        root_ = std::filesystem::temp_directory_path() /
                ("snowfield-assets-" + std::to_string(getpid()));
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
        eng::AssetCatalog::SetRoot(root_.string());
    }
    ~AssetFolder() {
        // With an error code remove_all reports a failure there and does not throw out of the
        // destructor.
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    AssetFolder(const AssetFolder&) = delete;
    AssetFolder& operator=(const AssetFolder&) = delete;

    void Write(const std::string& address, const std::string& text) const {
        auto path = root_ / address;
        // An address may contain folders, as in "Effect/Coin.prefab", and ofstream does not create
        // them.
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

private:
    std::filesystem::path root_;
};

}  // namespace testutil
