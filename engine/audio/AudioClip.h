#pragma once
#include <memory>
#include <string>

namespace eng {

// A sound file known by its path; backends decode it when it is first played (a whole sound for a channel, or a
// stream for the music voice).
class AudioClip {
public:
    AudioClip(std::string name, std::string path) : name(std::move(name)), path(std::move(path)) {}

    // The clip of an existing file; null (one warning naming it) when there is none.
    static std::shared_ptr<AudioClip> FromFile(const std::string& path);

    std::string name;
    std::string path;
};

}  // namespace eng
