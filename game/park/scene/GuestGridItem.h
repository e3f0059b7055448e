#pragma once
#include <memory>
#include <vector>

#include "engine/core/Vector.h"

namespace game {

class SkeGridOptimizeItem;

// One one-unit cell of the culling grid and what is filed in it.
class GuestGridItem {
public:
    // Room for this many items is made with the cell, so a cell no busier than that never grows in play.
    static constexpr size_t kReservedItems = 8;

    GuestGridItem(int x, int y, eng::Vector3 testPoint) : xIndex(x), yIndex(y), pos(testPoint) {
        list.reserve(kReservedItems);
    }

    std::vector<std::shared_ptr<SkeGridOptimizeItem>> list;
    int xIndex;
    int yIndex;
    // The corner with the largest x and y of the cell's square.
    eng::Vector3 pos;
    bool isWatching = false;

    void InsertGuest(const std::shared_ptr<SkeGridOptimizeItem>& item);
    void RemoveGuest(const SkeGridOptimizeItem& item);
    void OnCameraIn();
    void OnCameraOut();

private:
    // Every item gets the mode; items whose body and skeletons are all gone are dropped.
    void SetModeOfAll(bool performanceMode);
};

}  // namespace game
