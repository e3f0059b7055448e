#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// Whole-file access for saves and data. Nothing throws: failures log a line and return nullopt or false.
class Files {
public:
    // The whole file as UTF-8 text, without a leading byte-order mark.
    static std::optional<std::string> ReadText(const std::filesystem::path& path);

    // Writes text (after a UTF-8 byte-order mark when bom) to a temporary file in the same folder, flushes it to
    // disk and renames it over path, so an interrupted write leaves the previous file whole. Missing parent
    // folders are created.
    static bool WriteAtomic(const std::filesystem::path& path, std::string_view text, bool bom = true);

    // Deletes a folder with everything in it; a folder that does not exist is not an error.
    static bool DeleteFolder(const std::filesystem::path& path);

    static bool Exists(const std::filesystem::path& path);

    // The temporary file WriteAtomic writes before the rename.
    static std::filesystem::path TemporaryPath(const std::filesystem::path& path);

private:
    static bool CreateParent(const std::filesystem::path& path);
    static bool WriteAndSync(const std::filesystem::path& path, std::string_view bomText, std::string_view text);
};

}  // namespace eng
