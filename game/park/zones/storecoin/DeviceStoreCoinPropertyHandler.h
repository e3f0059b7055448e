#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/RefField.h"
#include "game/core/util/parkObjIdEnum.h"
#include "game/park/framework/IGetInteractCompleteEvent.h"
#include "game/park/input/IClickInScene.h"
#include "game/park/zones/storecoin/SceneProgressBubble.h"

namespace game {

// The tappable stored-coin bubble of a coin-storing owner: shown above a tenth of the cap, refreshed after each
// settled use and at each start and end of a hot sell; a tap pays the store out.
class DeviceStoreCoinPropertyHandler : public eng::Component, public IClickInScene {
public:
    eng::Ref<SceneProgressBubble> progressBubble;
    IGetInteractCompleteEvent* _parkObj = nullptr;
    parkObjIdEnum _parkObjId = parkObjIdEnum::None;

    void Awake() override;
    void OnDestroy() override;
    // Once, by the owner during its own initialisation.
    void Init(IGetInteractCompleteEvent* parkObj, parkObjIdEnum deviceId);
    void OnClick() override;
    bool IsFullMoney() const;
    bool HasMoneyToCollect() const;
    void TryShowProgressBubble();

    template <class V>
    void Reflect(V& v) {
        v("progressBubble", progressBubble);
    }

private:
    void OnHotSellStateChange(bool) { TryShowProgressBubble(); }
};

}  // namespace game
