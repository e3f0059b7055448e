#include "game/startup/ParkAssetPreload.h"

#include <filesystem>
#include <string>

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/Assets.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// Folders of pictures asked for by name during play, and asked for as "<folder>/<name>.png" whichever file serves
// them (a drawn ".svg" stands in for a missing ".png"): the cache knows a picture by the address it was asked by.
constexpr const char* kPictureFolders[] = {
    "Texture/GuestBubble",
};

void LoadPicturesIn(const std::string& folder) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(eng::AssetCatalog::PathOf(folder), ec)) {
        if (!entry.is_regular_file(ec)) continue;
        const std::string address = folder + "/" + entry.path().stem().string() + ".png";
        eng::Assets::Load(address, nullptr);
    }
}

}  // namespace

void ParkAssetPreload::Run() {
    for (const char* folder : kPictureFolders) LoadPicturesIn(folder);
}

}  // namespace game
