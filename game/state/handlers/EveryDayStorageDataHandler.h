#pragma once
#include <string>

#include "game/state/handlers/EveryDayStorageDataItem.h"
#include "game/state/handlers/IDataHandler.h"
#include "game/state/records/EveryDayStorageModel.h"

namespace game {

// The daily counters by key, emptied at start-up once 07:00 local time has passed since the last counter write.
class EveryDayStorageDataHandler : public IDataHandler {
public:
    static constexpr int RESET_HOUR = 7;

    EveryDayStorageModel storage;

    static EveryDayStorageDataHandler& Instance();

    void Init() override { LoadLocalData(); }
    void LoadLocalData() override;
    void SaveLocalData() override;

    // A key not in the map is first added with defaultValue, without stamping the time.
    EveryDayStorageDataItem GetData(const std::string& key, float defaultValue);
    // Sets the counter and stamps the local day, year and hour; writes nothing.
    void SayData(const std::string& key, float value);

private:
    void Stamp();
};

}  // namespace game
