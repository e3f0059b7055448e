#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/data/JsonField.h"

namespace game {

// A sound clip as a template field, {"asset":"Sound/Common.mp3"} or null. Sound files are optional: a missing one
// leaves the clip null with one warning instead of failing the whole template, and a null clip plays nothing.
class SoundClipField {
public:
    explicit SoundClipField(std::shared_ptr<eng::AudioClip>& target) : clip(target) {}

    std::shared_ptr<eng::AudioClip>& clip;
};

}  // namespace game

namespace eng {

template <>
struct JsonField<game::SoundClipField> {
    static void Write(JsonWriter& w, const game::SoundClipField& field);
    static bool Read(JsonReader& r, const nlohmann::json& j, game::SoundClipField& field);
};

}  // namespace eng
