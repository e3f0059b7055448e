#pragma once
#include <string>

#include "game/core/storage/StoreUtil.h"

namespace game {

// Every write of a save file goes through here, so that once the data reset has removed the save folder nothing
// later in the run (a language change, the quit save) brings the files back.
class SaveFileWriter {
public:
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
