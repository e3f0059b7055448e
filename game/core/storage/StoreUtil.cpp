/*
 * Maps relative record paths into the storage folder.
 */
#include "game/core/storage/StoreUtil.h"

namespace game {

std::filesystem::path StoreUtil::LOCAL_STORAGE_PATH_PREFIX() { return FileUtil::PersistentDataPath() / "Storage"; }

// An absolute path would replace the prefix, as operator/ then drops its left side.
std::filesystem::path StoreUtil::GetFullPath(const std::string& path) { return LOCAL_STORAGE_PATH_PREFIX() / path; }

bool StoreUtil::RemoveDir(const std::string& path) { return FileUtil::DeleteDir(GetFullPath(path)); }

}  // namespace game
