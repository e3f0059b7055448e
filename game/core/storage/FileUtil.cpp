/*
 * Chooses the app's data folder and passes whole-file work to the engine's file layer; only
 * KeepAside renames through the standard library itself. A folder set at run time wins over the
 * environment until the registry is reset.
 */
#include "game/core/storage/FileUtil.h"

#include <cstdlib>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/data/Files.h"

namespace game {
namespace {

// An empty variable counts as unset. XDG_DATA_HOME=/d gives /d/snowfield; without either variable
// the path starts at the working directory.
std::filesystem::path DefaultDataPath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg) return std::filesystem::path(xdg) / "snowfield";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / ".local" / "share" / "snowfield";
}

// Registry::ResetAll() drops it, back to the default folder.
std::optional<std::filesystem::path>& Override() {
    static std::optional<std::filesystem::path> folder;
    // A static initialiser runs once, so the reset hook is added only on the first call.
    static const bool registered = [] {
        eng::Registry::Add([] { folder.reset(); });
        return true;
    }();
    (void)registered;
    return folder;
}

}  // namespace

std::filesystem::path FileUtil::PersistentDataPath() { return Override() ? *Override() : DefaultDataPath(); }

void FileUtil::SetPersistentDataPath(const std::filesystem::path& folder) { Override() = folder; }

std::optional<std::string> FileUtil::ReadFile(const std::filesystem::path& path) { return eng::Files::ReadText(path); }

bool FileUtil::WriteFile(const std::filesystem::path& path, const std::string& fileContent) {
    return eng::Files::WriteAtomic(path, fileContent, true);
}

bool FileUtil::DeleteDir(const std::filesystem::path& path) { return eng::Files::DeleteFolder(path); }

bool FileUtil::KeepAside(const std::filesystem::path& path) {
    std::filesystem::path aside = path;
    // Appends to the file name itself: a.json becomes a.json.corrupt, where /= would name a child
    // of it.
    aside += ".corrupt";
    std::error_code ec;
    // With an error_code, a failed rename is reported through ec instead of thrown.
    std::filesystem::rename(path, aside, ec);
    if (ec) {
        eng::Log::Error("cannot keep aside " + path.string() + ": " + ec.message());
        return false;
    }
    eng::Log::Error("unreadable file kept aside as " + aside.string());
    return true;
}

}  // namespace game
