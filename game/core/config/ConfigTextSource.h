#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace game {

// Where the table managers get their texts. The asset catalogue will serve them by resource name; until then the
// texts are read from <folder>/<name>.json. A reader can be put in place for tests and tools.
class ConfigTextSource {
public:
    using Reader = std::function<std::optional<std::string>(const std::string& name)>;

    // The text of the table resource, or nothing when there is no such resource (no log).
    static std::optional<std::string> GetCfgTextStrByFileName(const std::string& name);

    // Reads every table from folder (the default is "assets/Config").
    static void SetFolder(const std::filesystem::path& folder);
    // Replaces the file reading; an empty reader goes back to the folder.
    static void SetReader(Reader reader);

private:
    struct State {
        std::filesystem::path folder = "assets/Config";
        Reader reader;
    };
    static State& GetState();
};

}  // namespace game
