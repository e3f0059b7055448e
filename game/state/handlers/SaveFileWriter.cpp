/*
 * Keeps the write block in a single flag, raised by the folder reset and lowered again by a
 * registry callback.
 */
#include "game/state/handlers/SaveFileWriter.h"

#include "engine/core/Registry.h"

namespace game {

namespace {

bool& WriteBlocked() {
    static bool blocked = false;
    static bool registered = false;
    if (!registered) {
        registered = true;
        eng::Registry::Add([] { blocked = false; });
    }
    return blocked;
}

}  // namespace

bool SaveFileWriter::RemoveDirForReset(const std::string& path) {
    // Raised before the delete, so writes stay blocked even if it fails.
    WriteBlocked() = true;
    return StoreUtil::RemoveDir(path);
}

bool SaveFileWriter::IsWriteBlocked() {
    return WriteBlocked();
}

}  // namespace game
