#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineHandle.h"
#include "engine/data/RefField.h"
#include "engine/ui/Text.h"
#include "game/features/orders/materials/GatherMaterialPlaceItem.h"
#include "game/core/records/MaterialZoneIdEnum.h"

namespace game {

// The pits panel of the gathering window: the zone's title, one fixed view per pit and the countdown to the end
// of the last working pit.
class GatherMaterialPlaceMgr : public eng::Component {
public:
    eng::Ref<eng::Text> timeTxt;
    eng::Ref<eng::Text> titleTxt;
    std::vector<eng::Ref<GatherMaterialPlaceItem>> places;
    GatherMaterialWindow* gather = nullptr;
    eng::Ref<eng::GameObject> txtObj;
    MaterialZoneIdEnum zoneId = MaterialZoneIdEnum::None;
    eng::RoutineHandle cor;

    template <class V>
    void Reflect(V& v) {
        v("timeTxt", timeTxt);
        v("titleTxt", titleTxt);
        v("places", places);
        v("txtObj", txtObj);
    }

    void InitMgr(MaterialZoneIdEnum zone, GatherMaterialWindow* window);
    GatherMaterialPlaceItem* GetPlaceItemById(int id) const;
    void RefreshAllPlace();
    void RefreshLockIconRock();
    void SetMaxWorkingTime();
    void TopTime(int64_t maxTime);
    void StopTopTime();
    void RemoveAll();

private:
    void SetTitleTxt();
};

}  // namespace game
