#pragma once
#include <optional>
#include <string>

#include "game/core/storage/StoreUtil.h"

namespace game {

// The save files' access to the storage folder: the storage layer's load and save, with every write refused once
// the data reset has removed the save folder, so nothing later in the run brings the files back.
class StateStore {
public:
    template <class T>
    static std::optional<T> Load(const std::string& path) {
        return StoreUtil::Load<T>(path);
    }

    template <class T>
    static bool Save(const std::string& path, const T& data) {
        if (IsWriteBlocked()) return false;
        return StoreUtil::Save(path, data);
    }

    // The data reset: deletes the folder and blocks every later write of this run.
    static bool RemoveDirForReset(const std::string& path);
    static bool IsWriteBlocked();
};

}  // namespace game
