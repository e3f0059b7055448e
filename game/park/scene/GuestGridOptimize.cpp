/*
 * Spreads a fixed grid of cells over the park and turns two kinds of report into performance
 * modes. A camera report marks each cell as watched or not, and a cell that changes switches its
 * items. An item report moves the item between cells, and the new cell gives it its mode. The
 * indexes stored in the item are the way back to its cell, so they have to agree with the list
 * that holds it. Both static reports are ignored while there is no grid instance.
 */
#include "game/park/scene/GuestGridOptimize.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "game/core/util/LogUtil.h"
#include "game/park/camera/InputTargetCamera.h"
#include "game/park/scene/SkeGridOptimizeItem.h"

namespace game {

void GuestGridOptimize::Init(eng::GameObject& root) {
    if (!root.GetComponent<GuestGridOptimize>()) root.AddComponent<GuestGridOptimize>();
    // The camera has taken its start size before the grid exists: the grid learns the view now, not at the first
    // pan.
    if (InputTargetCamera::instance) InputTargetCamera::instance->TellGrid();
}

void GuestGridOptimize::Awake() {
    SceneInstance::Awake();
    Build();
}

void GuestGridOptimize::PostInit() { Build(); }

// Makes 27 + 19 = 46 columns of 35 + 34 = 69 rows. New cells start unwatched, so nothing counts as
// on screen until the camera reports.
void GuestGridOptimize::Build() {
    gridMap.clear();
    gridMap.reserve(mapRightX - mapLeftX);
    for (int i = 0; i < mapRightX - mapLeftX; ++i) {
        std::vector<GuestGridItem> column;
        column.reserve(mapTopY - mapBottomY);
        for (int j = 0; j < mapTopY - mapBottomY; ++j)
            column.emplace_back(i, j, eng::Vector3{static_cast<float>(i + mapLeftX - 3),
                                                   static_cast<float>(j + mapBottomY + 1), 0});
        gridMap.push_back(std::move(column));
    }
    // Integer halves, 46 / 2 = 23 and 69 / 2 = 34: the shifts that GetGridItemByPos adds to turn a
    // position into indexes.
    halfWidth = (mapRightX - mapLeftX) / 2;
    halfHeight = (mapTopY - mapBottomY) / 2;
}

void GuestGridOptimize::OnCameraMove(float x, float y, float halfWidth, float halfHeight) {
    if (instance) instance->Watch(x, y, halfWidth, halfHeight);
}

// With the view centred on (0, 0) and half sizes 5 and 3, the test points with x from -4 to 4 and
// y from -2 to 2 pass. Those are columns 18 to 26 and rows 31 to 35, so 45 cells are watched.
void GuestGridOptimize::Watch(float x, float y, float w, float h) {
    for (auto& column : gridMap) {
        for (GuestGridItem& cell : column) {
            if (x - w < cell.pos.x && cell.pos.x < x + w && y - h < cell.pos.y && cell.pos.y < y + h)
                cell.OnCameraIn();
            else
                cell.OnCameraOut();
        }
    }
}

int GuestGridOptimize::WatchingCount() const {
    int count = 0;
    for (const auto& column : gridMap)
        for (const GuestGridItem& cell : column) count += cell.isWatching ? 1 : 0;
    return count;
}

void GuestGridOptimize::OnItemMove(const std::shared_ptr<SkeGridOptimizeItem>& item) {
    if (instance && item) instance->MoveItem(item);
}

void GuestGridOptimize::RegisterItem(const std::shared_ptr<SkeGridOptimizeItem>& item) { MoveItem(item); }

GuestGridItem* GuestGridOptimize::GetGridsItemByIndex(int xIndex, int yIndex) {
    // The column is checked first, because the row check reads gridMap[xIndex].
    if (xIndex < 0 || yIndex < 0 || xIndex >= static_cast<int>(gridMap.size()) ||
        yIndex >= static_cast<int>(gridMap[xIndex].size()))
        return nullptr;
    return &gridMap[xIndex][yIndex];
}

GuestGridItem* GuestGridOptimize::GetGridItemByPos(eng::Vector3 pos) {
    // Position (0.5, -0.5) gives 23.5 and 33.5, so column 23, row 33. Truncation goes toward zero,
    // so -0.5 becomes 0 as well: a position less than one unit beyond the left or lower edge still
    // files in the first column or row.
    const int x = static_cast<int>(std::trunc(pos.x + static_cast<float>(halfWidth)));
    const int y = static_cast<int>(std::trunc(pos.y + static_cast<float>(halfHeight)));
    GuestGridItem* cell = GetGridsItemByIndex(x, y);
    if (!cell)
        LogUtil::LogErr("Get GridItem By Pos error xIndex: " + std::to_string(x) + " yIndex: " + std::to_string(y));
    return cell;
}

void GuestGridOptimize::MoveItem(const std::shared_ptr<SkeGridOptimizeItem>& item) {
    GuestGridItem* cell = GetGridItemByPos(item->GetPos());
    // A position outside the grid changes nothing here: an item filed before stays in its former
    // cell and keeps its indexes.
    if (!cell) return;
    if (item->IsFiled() && item->lastXIndex == cell->xIndex && item->lastYIndex == cell->yIndex) return;
    // The old cell is found through the stored indexes, so this has to come before InsertGuest
    // overwrites them.
    if (GuestGridItem* old = item->IsFiled() ? GetGridsItemByIndex(item->lastXIndex, item->lastYIndex) : nullptr)
        old->RemoveGuest(*item);
    cell->InsertGuest(item);
}

// Goes by the stored indexes, not the position, so it finds the right list even if the body has
// moved since its last report. An item that is not filed gets the error line.
void GuestGridOptimize::OnItemRemove(SkeGridOptimizeItem& item) {
    GuestGridItem* cell = item.IsFiled() ? GetGridsItemByIndex(item.lastXIndex, item.lastYIndex) : nullptr;
    if (!cell) {
        LogUtil::LogErr("On item remove error item is null");
        return;
    }
    cell->RemoveGuest(item);
    item.lastXIndex = item.lastYIndex = SkeGridOptimizeItem::kNotFiled;
}

}  // namespace game
