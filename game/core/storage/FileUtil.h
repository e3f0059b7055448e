#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace game {

// Whole UTF-8 files of the app's private data. Nothing throws; failures are logged by the engine's file layer.
class FileUtil {
public:
    // The app's private data folder: `--data-dir` when given, else $XDG_DATA_HOME/snowfield, else
    // ~/.local/share/snowfield. Registry::ResetAll() forgets a folder set here.
    static std::filesystem::path PersistentDataPath();
    static void SetPersistentDataPath(const std::filesystem::path& folder);

    static std::optional<std::string> ReadFile(const std::filesystem::path& path);
    // Written with a byte-order mark through a temporary file and a rename, so the old file stays whole until the
    // new one is complete.
    static bool WriteFile(const std::filesystem::path& path, const std::string& fileContent);
    static bool DeleteDir(const std::filesystem::path& path);
    // Moves a file that could not be read aside as path + ".corrupt", replacing an earlier one.
    static bool KeepAside(const std::filesystem::path& path);
};

}  // namespace game
