/*
 * Makes clips from a plain file path or from a catalog address, checking only that the file exists
 * and leaving its content unread.
 */
#include "engine/audio/AudioClip.h"

#include <filesystem>

#include "engine/assets/AssetCatalog.h"
#include "engine/core/Log.h"

namespace eng {

std::shared_ptr<AudioClip> AudioClip::FromFile(const std::string& path) {
    // Given an error code, the check reports a failure as false instead of throwing.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        Log::Warning("Sound file not found: " + path);
        return nullptr;
    }
    // The clip is named after the file without folder or extension: "sounds/click.wav" becomes
    // "click".
    return std::make_shared<AudioClip>(std::filesystem::path(path).stem().string(), path);
}

std::shared_ptr<Asset> AudioClip::Load(const std::string& address) {
    if (!AssetCatalog::Exists(address)) return nullptr;
    return std::make_shared<AudioClip>(AssetCatalog::NameOf(address), AssetCatalog::PathOf(address));
}

}  // namespace eng
