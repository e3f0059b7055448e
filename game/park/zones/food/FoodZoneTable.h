#pragma once
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/RefField.h"
#include "engine/render/SpriteRenderer.h"
#include "game/guests/paths/PathFindingNode.h"
#include "game/park/framework/DeviceBase.h"
#include "game/park/framework/FacilityUse.h"
#include "game/park/framework/KeptHandleResults.h"
#include "game/park/zones/food/FoodZoneChair.h"
#include "game/state/records/GuestHandleWithPosResult.h"

namespace game {

// A food table with its chairs: a seated guest eats for the table's time and pays at once when done.
class FoodZoneTable : public DeviceBase {
public:
    static constexpr float kDefaultEatingSeconds = 10;

    std::vector<eng::Ref<eng::GameObject>> chairGameObj;
    std::vector<eng::Ref<PathFindingNode>> chairPosPoints;
    parkObjIdEnum tableDeviceId = parkObjIdEnum::None;
    eng::Ref<eng::SpriteRenderer> tableSpriteRenderer;
    eng::Ref<eng::SpriteRenderer> tableShadowSpriteRenderer;
    bool isUnlocked = false;
    BigNumber price;
    float duration = kDefaultEatingSeconds;
    std::vector<std::shared_ptr<FoodZoneChair>> chairs;

    parkObjIdEnum deviceId() const override { return tableDeviceId; }
    void InitTable();
    // The free chairs in order; null while the table is locked.
    std::unique_ptr<std::vector<FoodZoneChair*>> GetFree() const;
    // The free chairs in order into `out` (cleared first, its room kept); false while the table is locked.
    bool CollectFree(std::vector<FoodZoneChair*>& out) const;
    FoodZoneChair* GetFreeChair() const;
    float GetSitDuration() const { return duration; }
    // Null without a chair or when the chair is no longer free.
    std::shared_ptr<GuestHandleWithPosResult> TrySit(Guest* guest, FoodZoneChair* chair);
    void InitGuestEatingDuration(float value, bool) { duration = value; }
    void OnUpgrade() override;
    void OnPropertyChange(parkObjIdEnum parkObjId, PropertyIdEnum propertyId) override;

    template <class V>
    void Reflect(V& v) {
        v("chairGameObj", chairGameObj);
        v("chairPosPoints", chairPosPoints);
        v("tableDeviceId", tableDeviceId);
        v("tableSpriteRenderer", tableSpriteRenderer);
        v("tableShadowSpriteRenderer", tableShadowSpriteRenderer);
    }

private:
    void ReadDuration();
    void ShowChairs(bool shown);
    void SetAppearance();
    void SetShadow(int level);
    void ChangeImg();

    KeptHandleResults<FacilityUse> _meals;
};

}  // namespace game
