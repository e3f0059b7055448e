/*
 * Declares a park device that shows one sculpture at a time and keeps track of which of its watch
 * spots are free. Reflect names its id, spots and sculpture object, while the sculpture id and the
 * free marks are state of the running game. The zone manager sets the sculpture through
 * UpdateSnowSculpture and offers the base to guests only while it is active and has a free spot.
 * Taking and freeing a spot both go through MarkSpot, so a guest's claim and its release must name
 * the same node.
 */
#pragma once
#include <map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/events/EventTypes.h"
#include "game/guests/paths/PathFindingNode.h"
#include "game/park/framework/DeviceBase.h"
#include "game/park/input/IClickInScene.h"
#include "game/state/records/GuestHandleWithPosResult.h"

namespace eng {
class SpriteRenderer;
}

namespace game {

// One sculpture base of the hall (34140-34144): the sculpture it shows, or the "add" sign on an unlocked base
// with none, and the spots from which guests watch it.
class SnowSculptureBaseDevice : public DeviceBase, public IClickInScene {
public:
    static constexpr const char* kNoSpotMapLog = "空余观看点位记录字典获取失败";
    static constexpr const char* kForeignSpotLog = "欲释放点位不属于该雪雕底座";
    static constexpr const char* kNoLevelLog = "获取雪雕底座设施错误";
    static constexpr const char* kNoSculptureLog = "获取雪雕配置失败";
    static constexpr const char* kEmptySign = "add";
    static constexpr float kWatchSeconds = 10;

    parkObjIdEnum snowSculptureBaseId = parkObjIdEnum::SnowSculptureBase1;
    std::vector<eng::Ref<PathFindingNode>> snowSculptureWatchPoints;
    eng::Ref<eng::GameObject> snowSculptureObj;
    // -1 stands for no sculpture; the zone manager passes it for a locked base and for one left
    // over once the show list runs out.
    int curSnowSculptureId = -1;
    float duration = kWatchSeconds;
    BigNumber basePrice;
    PlainEvent onClick;
    // True means free. Keys are plain node pointers, so the map does not keep the nodes alive.
    std::map<PathFindingNode*, bool> _isWatchPointsFree;

    parkObjIdEnum deviceId() const override { return snowSculptureBaseId; }
    void Init() override;
    PathFindingNode* TryGetRandomFreeWatchPoint();
    GuestHandleWithPosResult TryWatch(Guest* guest, PathFindingNode* node);
    void UseOneWatchPoint(PathFindingNode* node) { MarkSpot(node, false); }
    void FreeOneWatchPoint(PathFindingNode* node) { MarkSpot(node, true); }
    bool HasFreeWatchPoint() const;
    bool IsActiveSnowSculpture();
    void UpdateSnowSculpture(int snowSculptureId);
    void OnClick() override;
    void SetSortingLayerForTutorial(const std::string& layer);
    // Goes back to the fixed "Game" layer, not to whatever layer was set before the tutorial.
    void ResumeSortingLayer() { SetSortingLayerForTutorial("Game"); }
    void OnUpgrade() override;
    void OnPropertyChange(parkObjIdEnum parkObjId, PropertyIdEnum propertyId) override;
    // The sculpture's height on the base by the base's level.
    static float SculptureHeight(int level);

    template <class V>
    void Reflect(V& v) {
        v("snowSculptureBaseId", snowSculptureBaseId);
        v("snowSculptureWatchPoints", snowSculptureWatchPoints);
        v("snowSculptureObj", snowSculptureObj);
    }

private:
    bool spotsReady_ = false;
    std::vector<PathFindingNode*> _keptFree;  // the spot pick's list, kept from pick to pick
    void RefreshData();
    bool InitAppearance();
    void ChangeImgAction();
    void MarkSpot(PathFindingNode* node, bool free);
    eng::SpriteRenderer* BaseSprite();
    eng::SpriteRenderer* SculptureSprite();
    void ShowSculptureObj(bool shown);
    std::string BaseImage();
};

}  // namespace game
