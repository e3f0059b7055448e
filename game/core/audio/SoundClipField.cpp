/*
 * Reads and writes a sound clip as an asset address in template JSON, treating a missing file as
 * an allowed absence and malformed data as an error. Read assigns through the field's reference,
 * so the result lands directly in the owner's clip pointer.
 */
#include "game/core/audio/SoundClipField.h"

#include "engine/assets/AssetCatalog.h"
#include "engine/core/Log.h"
#include "engine/data/TemplateFields.h"

namespace eng {

void JsonField<game::SoundClipField>::Write(JsonWriter& w, const game::SoundClipField& field) {
    AssetField::Write(w, field.clip.get());
}

bool JsonField<game::SoundClipField>::Read(JsonReader& r, const nlohmann::json& j, game::SoundClipField& field) {
    // Cleared first, so each early return leaves no clip from an earlier read.
    field.clip = nullptr;
    if (j.is_null()) return true;
    const nlohmann::json* member = JsonReader::FindMember(j, "asset");
    if (!member || !member->is_string()) return false;
    const std::string address = member->get<std::string>();
    if (!AssetCatalog::Exists(address)) {
        Log::Warning("Sound file not found: " + address);
        return true;
    }
    // An existing file that is no sound is a content fault, as for any other asset field.
    field.clip = std::dynamic_pointer_cast<AudioClip>(Assets::LoadNow(address));
    // The cast gives null when the asset is of another type; that is reported and Read returns
    // false, unlike the missing file above.
    if (!field.clip) AssetField::FailWrongType(r, j, address);
    return field.clip != nullptr;
}

}  // namespace eng
