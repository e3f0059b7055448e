#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "engine/data/Files.h"
#include "engine/data/Json.h"

namespace game {

// Whole-record files under the storage folder ("Storage" of the app's private data).
class StateStore {
public:
    static std::filesystem::path GetRoot();
    // Tests and `--data-dir` runs point the storage folder elsewhere.
    static void SetRoot(std::filesystem::path root);
    static std::filesystem::path GetFullPath(const std::string& path) { return GetRoot() / path; }

    // Nothing when the file is missing, empty or null. A file that cannot be decoded is moved aside (".corrupt")
    // with a log line, so the next save cannot destroy what was in it.
    template <class T>
    static std::optional<T> Load(const std::string& path) {
        std::filesystem::path full = GetFullPath(path);
        if (!eng::Files::Exists(full)) return std::nullopt;
        std::optional<std::string> text = eng::Files::ReadText(full);
        if (!text || IsBlankOrNull(*text)) return std::nullopt;
        std::optional<T> value = eng::FromJson<T>(*text);
        if (!value) KeepAside(full);
        return value;
    }

    // Replaces the file whole (through a temporary file); false when it could not be written.
    // Refused after the data reset, so nothing written later in the run brings the files back.
    template <class T>
    static bool Save(const std::string& path, const T& data) {
        if (IsWriteBlocked()) return false;
        return eng::Files::WriteAtomic(GetFullPath(path), eng::ToJson(data), true);
    }

    // The data reset: deletes the folder and blocks every later write of this run.
    static bool RemoveDirForReset(const std::string& path);
    static bool IsWriteBlocked();

private:
    static bool IsBlankOrNull(const std::string& text);
    static void KeepAside(const std::filesystem::path& full);
    struct Settings;
    static Settings& Get();
};

}  // namespace game
