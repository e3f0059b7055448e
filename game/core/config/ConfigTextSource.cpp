/*
 * Serves table texts by name from one shared state, either through an installed reader or from a
 * .json file in the folder.
 */
#include "game/core/config/ConfigTextSource.h"

#include "engine/data/Files.h"

namespace game {

// Built on first use, so it is ready even for callers that run during static initialisation.
ConfigTextSource::State& ConfigTextSource::GetState() {
    static State state;
    return state;
}

std::optional<std::string> ConfigTextSource::GetCfgTextStrByFileName(const std::string& name) {
    const State& state = GetState();
    // The reader's answer is final: when it returns nothing, the folder is not tried.
    if (state.reader) return state.reader(name);
    std::filesystem::path path = state.folder / (name + ".json");
    if (!eng::Files::Exists(path)) return std::nullopt;
    return eng::Files::ReadText(path);
}

void ConfigTextSource::SetFolder(const std::filesystem::path& folder) { GetState().folder = folder; }

void ConfigTextSource::SetReader(Reader reader) { GetState().reader = std::move(reader); }

}  // namespace game
