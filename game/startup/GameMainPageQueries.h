#pragma once
#include "game/ui/SavedParkMainPageQueries.h"

namespace game {

// The main page's questions answered by the park's running systems where they are built (the school bus, the hot
// sell, the camera); the rest as the saved park answers them.
class GameMainPageQueries : public SavedParkMainPageQueries {
public:
    void FocusByParkObjId(int parkObjId) override;
    void OnSchoolBubbleOrBusClick() override;
    bool IsInHotSell() override;
};

}  // namespace game
