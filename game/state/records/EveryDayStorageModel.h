#pragma once
#include <map>
#include <string>

namespace game {

// The daily counters by key and the local moment of the last counter write ("svr/every_day_storage_data.json").
class EveryDayStorageModel {
public:
    int lastSaveDayOfYear = 0;
    int lastSaveYear = 0;
    int lastHour = 0;
    std::map<std::string, float> storageMap;

    template <class V>
    void Reflect(V& v) {
        v("lastSaveDayOfYear", lastSaveDayOfYear);
        v("lastSaveYear", lastSaveYear);
        v("lastHour", lastHour);
        v("storageMap", storageMap);
    }
};

}  // namespace game
