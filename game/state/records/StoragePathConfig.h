#pragma once

namespace game {

// The save files, relative to the storage folder. A data reset deletes PREFIX with everything in it.
class StoragePathConfig {
public:
    static constexpr const char* PREFIX = "svr";
    static constexpr const char* GAMEPLAY_DATA_SAVE_PATH = "svr/game_play_data.json";
    static constexpr const char* ITEM_DATA_SAVE_PATH = "svr/item_data.json";
    static constexpr const char* TUTORIAL_DATA_SAVE_PATH = "svr/tutorial_data.json";
    static constexpr const char* EVERY_DAY_STORAGE_DATA_SAVE_PATH = "svr/every_day_storage_data.json";
    static constexpr const char* USER_DATA_SAVE_PATH = "svr/user_data.json";
    static constexpr const char* RETAINED_DATA_SAVE_PATH = "svr/retained_data.json";
};

}  // namespace game
