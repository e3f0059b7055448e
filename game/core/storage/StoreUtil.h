#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "game/core/storage/FileUtil.h"
#include "game/core/storage/JsonUtil.h"

namespace game {

// One record per file under the storage folder "Storage" of the app's private data.
class StoreUtil {
public:
    static std::filesystem::path LOCAL_STORAGE_PATH_PREFIX();
    // The storage folder joined with a relative path such as "svr/item_data.json".
    static std::filesystem::path GetFullPath(const std::string& path);

    // Replaces the file whole; false when it could not be written, and then the previous file stays.
    template <class T>
    static bool Save(const std::string& path, const T& data) {
        return FileUtil::WriteFile(GetFullPath(path), JsonUtil::ToString(data));
    }

    // Nothing when the file is missing, empty or null. A file that cannot be decoded is kept aside (".corrupt")
    // before the caller falls back to its defaults, so the next save cannot destroy what was in it.
    template <class T>
    static std::optional<T> Load(const std::string& path) {
        std::filesystem::path full = GetFullPath(path);
        std::optional<std::string> text = FileUtil::ReadFile(full);
        if (!text || text->empty() || JsonUtil::IsNullText(*text)) return std::nullopt;
        std::optional<T> value = JsonUtil::ToObject<T>(*text);
        if (!value) FileUtil::KeepAside(full);
        return value;
    }

    // The data reset removes "svr" this way; a missing folder is not an error.
    static bool RemoveDir(const std::string& path);
};

}  // namespace game
