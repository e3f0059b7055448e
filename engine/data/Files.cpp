/*
 * Reads and replaces whole files, turning failures into log lines and empty or false results. A
 * write goes through a temporary sibling: create the folder, write and sync the temporary file,
 * then rename it over the target. The order matters, since the target is touched only once the new
 * content is complete on disk. Filesystem calls take an error_code so that their errors come back
 * as values.
 */
#include "engine/data/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/core/Log.h"

namespace eng {
namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

void Warn(const std::string& message) { Log::Warning("exception=" + message); }

// Reads errno, so call it straight after the failing system call.
std::string SystemError(const std::string& what, const std::filesystem::path& path) {
    return what + " " + path.string() + ": " + std::strerror(errno);
}

// write() may accept only part of the text, so the loop drops what was taken and continues; a
// signal interruption is retried. Empty text succeeds at once, which covers a write without a
// mark.
bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        text.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

}  // namespace

std::optional<std::string> Files::ReadText(const std::filesystem::path& path) {
    std::error_code ec;
    // A folder or other non-regular file is treated like a missing one.
    if (!std::filesystem::is_regular_file(path, ec)) {
        Log::Info("path:" + path.string() + " not exist");
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Warn(SystemError("cannot open", path));
        return std::nullopt;
    }
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        Warn(SystemError("cannot read", path));
        return std::nullopt;
    }
    if (text.starts_with(kBom)) text.erase(0, kBom.size());
    return text;
}

std::filesystem::path Files::TemporaryPath(const std::filesystem::path& path) {
    std::filesystem::path temp = path;
    // Appends to the file name itself: save.json becomes save.json.tmp. Staying in the same folder
    // keeps the rename within one directory.
    temp += ".tmp";
    return temp;
}

bool Files::CreateParent(const std::filesystem::path& path) {
    std::filesystem::path folder = path.parent_path();
    std::error_code ec;
    // A bare file name has no parent part, so there is nothing to create.
    if (folder.empty() || std::filesystem::is_directory(folder, ec)) return true;
    Log::Info("createDirectory:" + folder.string());
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        Warn(ec.message() + " " + folder.string());
        return false;
    }
    return true;
}

bool Files::WriteAndSync(const std::filesystem::path& path, std::string_view bomText, std::string_view text) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Warn(SystemError("cannot open", path));
        return false;
    }
    // Short-circuits at the first failure; fsync must succeed before the caller may rename.
    bool ok = WriteAll(fd, bomText) && WriteAll(fd, text) && ::fsync(fd) == 0;
    if (!ok) Warn(SystemError("cannot write", path));
    // close() comes first in the condition so the descriptor is released even after a failed
    // write. Its own error is reported only if nothing failed earlier.
    if (::close(fd) != 0 && ok) {
        Warn(SystemError("cannot close", path));
        ok = false;
    }
    return ok;
}

bool Files::WriteAtomic(const std::filesystem::path& path, std::string_view text, bool bom) {
    if (!CreateParent(path)) return false;
    std::filesystem::path temp = TemporaryPath(path);
    std::error_code ec;
    if (!WriteAndSync(temp, bom ? kBom : std::string_view(), text)) {
        std::filesystem::remove(temp, ec);
        return false;
    }
    // Replaces an existing target in one step, so readers find either the old file or the new one.
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        // Logged before the cleanup, because remove() overwrites ec.
        Warn(ec.message() + " " + path.string());
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

bool Files::DeleteFolder(const std::filesystem::path& path) {
    std::error_code ec;
    // A path that is not a folder, even a plain file, is left alone and counts as success.
    if (!std::filesystem::is_directory(path, ec)) return true;
    Log::Info("Delete directory path = " + path.string());
    std::filesystem::remove_all(path, ec);
    if (ec) {
        Log::Info("exception=" + ec.message());
        return false;
    }
    return true;
}

bool Files::Exists(const std::filesystem::path& path) {
    std::error_code ec;
    // An error while checking gives false, the same as a missing path.
    return std::filesystem::exists(path, ec);
}

}  // namespace eng
