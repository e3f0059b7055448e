#pragma once
#include <memory>
#include <string>

#include "engine/assets/Asset.h"

namespace eng {

// A sound file known by its path; backends decode it when it is first played (a whole sound for a channel, or a
// stream for the music voice). Files ending in ".mp3", ".ogg" or ".wav" load as this kind of asset.
class AudioClip : public Asset {
public:
    AudioClip(std::string clipName, std::string filePath) : path(std::move(filePath)) { name = std::move(clipName); }

    // The clip of an existing file; null (one warning naming it) when there is none.
    static std::shared_ptr<AudioClip> FromFile(const std::string& path);
    // The asset loader: null, without decoding anything, when the address has no file.
    static std::shared_ptr<Asset> Load(const std::string& address);

    std::string path;
};

}  // namespace eng
