#pragma once
#include <memory>
#include <vector>

#include "engine/core/Vector.h"
#include "game/core/util/SceneInstance.h"
#include "game/park/scene/GuestGridItem.h"

namespace eng {
class GameObject;
}

namespace game {

class SkeGridOptimizeItem;

// The culling grid: one-unit cells over the park. Skeletons filed in a cell off screen run in performance mode.
// A position files into column trunc(x + 23), row trunc(y + 34); a cell is on screen when its test point
// (column - 22, row - 33) lies strictly inside the view.
class GuestGridOptimize : public SceneInstance<GuestGridOptimize> {
public:
    static constexpr int mapLeftX = -19;
    static constexpr int mapRightX = 27;
    static constexpr int mapTopY = 35;
    static constexpr int mapBottomY = -34;

    // Adds the grid to the park scene's root and shows it the camera's view.
    static void Init(eng::GameObject& root);
    static void OnCameraMove(float x, float y, float halfWidth, float halfHeight);
    static void OnItemMove(const std::shared_ptr<SkeGridOptimizeItem>& item);

    void Awake() override;
    void RegisterItem(const std::shared_ptr<SkeGridOptimizeItem>& item);
    void OnItemRemove(SkeGridOptimizeItem& item);
    GuestGridItem* GetGridItemByPos(eng::Vector3 pos);
    GuestGridItem* GetGridsItemByIndex(int xIndex, int yIndex);
    int GetHalfWidth() const { return halfWidth; }
    int GetHalfHeight() const { return halfHeight; }
    void PostInit();
    // The number of cells on screen.
    int WatchingCount() const;

private:
    void Build();
    void MoveItem(const std::shared_ptr<SkeGridOptimizeItem>& item);
    void Watch(float x, float y, float w, float h);

    int halfWidth = 0;
    int halfHeight = 0;
    std::vector<std::vector<GuestGridItem>> gridMap;
};

}  // namespace game
