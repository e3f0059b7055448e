/*
 * Works out where the save files live and holds the flag that refuses writes after a data reset.
 * An explicit root wins; otherwise the folder is derived from the environment at each request.
 * Both settings sit in one static object that a registered callback returns to its defaults.
 * Helpers recognise content that holds no data and move unreadable files out of the way.
 */
#include "game/state/handlers/StateStore.h"

#include <cstdlib>
#include <system_error>

#include "engine/core/Registry.h"
#include "game/core/util/LogUtil.h"

namespace game {

namespace {

std::filesystem::path DefaultRoot() {
    // An empty XDG_DATA_HOME counts as unset. With HOME missing too, the path becomes relative to
    // the working directory: ./.local/share/snowfield/Storage.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "snowfield" / "Storage";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local" / "share" / "snowfield" / "Storage";
}

}  // namespace

struct StateStore::Settings {
    std::optional<std::filesystem::path> root;
    bool writeBlocked = false;
};

StateStore::Settings& StateStore::Get() {
    static Settings settings;
    static bool registered = false;
    // The flag keeps repeated calls from adding the callback again. The callback assigns to the
    // same static object, so it clears both the root override and the write block.
    if (!registered) {
        registered = true;
        eng::Registry::Add([] { settings = {}; });
    }
    return settings;
}

std::filesystem::path StateStore::GetRoot() {
    auto& root = Get().root;
    return root ? *root : DefaultRoot();
}

void StateStore::SetRoot(std::filesystem::path root) { Get().root = std::move(root); }

bool StateStore::RemoveDirForReset(const std::string& path) {
    // Set before the deletion, so the block holds even when the folder cannot be deleted.
    Get().writeBlocked = true;
    return eng::Files::DeleteFolder(GetFullPath(path));
}

bool StateStore::IsWriteBlocked() { return Get().writeBlocked; }

bool StateStore::IsBlankOrNull(const std::string& text) {
    size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return true;
    size_t last = text.find_last_not_of(" \t\r\n");
    // Surrounding whitespace is ignored: " null\n" gives first 1 and last 4, so the four
    // characters "null" are compared. Longer text such as "nullx" does not match.
    return text.compare(first, last - first + 1, "null") == 0;
}

void StateStore::KeepAside(const std::filesystem::path& full) {
    std::filesystem::path aside = full;
    aside += ".corrupt";
    // With an error code, rename reports failure here instead of throwing. On success it replaces
    // an earlier .corrupt file of the same name, so only the latest one is kept.
    std::error_code ec;
    std::filesystem::rename(full, aside, ec);
    if (ec) {
        LogUtil::LogErr("save file " + full.string() + " cannot be read and cannot be kept aside: " + ec.message());
        return;
    }
    LogUtil::LogErr("save file " + full.string() + " cannot be read; kept aside as " + aside.string() +
                    ", its part starts fresh");
}

}  // namespace game
