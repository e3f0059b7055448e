#pragma once
#include <memory>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineHandle.h"
#include "engine/data/RefField.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/config/MaterialPitConfig.h"
#include "game/core/events/EventTypes.h"
#include "game/state/records/MaterialPitStateEnum.h"

namespace game {

class GatherMaterialWindow;

// One pit of the gathering window: its picture by state, the material in it with its progress, the unlock costs
// of the zone's next pit and a rocking lock while that pit can be afforded. A tap collects a finished pit or
// unlocks the next one.
class GatherMaterialPlaceItem : public eng::Component {
public:
    static constexpr float LockEffectTime = 0.88f;

    eng::Ref<eng::Image> gatherBodyBgImg;
    eng::Ref<eng::Image> gatherBodyImg;
    eng::Ref<eng::Image> progressBar;
    eng::Ref<eng::GameObject> progressBarBg;
    eng::Ref<eng::Text> expTxt;
    eng::Ref<eng::Text> coinTxt;
    eng::Ref<eng::GameObject> borderObj;
    eng::Ref<eng::GameObject> lockIcon;
    eng::Ref<eng::SkeletonGraphic> lockUnLockEffect;
    eng::Ref<eng::Button> btn;
    const MaterialPitConfig* _config = nullptr;
    GatherMaterialWindow* gather = nullptr;
    std::shared_ptr<eng::Sequence> lockIconRotation;
    PlainEvent toastNotExpEvent;
    PlainEvent toastNotCoinEvent;
    eng::RoutineHandle cor;

    template <class V>
    void Reflect(V& v) {
        v("gatherBodyBgImg", gatherBodyBgImg);
        v("gatherBodyImg", gatherBodyImg);
        v("progressBar", progressBar);
        v("progressBarBg", progressBarBg);
        v("expTxt", expTxt);
        v("coinTxt", coinTxt);
        v("borderObj", borderObj);
        v("lockIcon", lockIcon);
        v("lockUnLockEffect", lockUnLockEffect);
        v("btn", btn);
    }

    void Init(const MaterialPitConfig* config, GatherMaterialWindow* window);
    void RefreshViewGather();
    void SetViewGather(MaterialPitStateEnum type);
    void ViewLackThing();
    void RefreshCoinEvent();
    void PlaceUnLock();
    void DoProgress(int64_t startTime, int aTime);
    void LockIconRock();
    void TryKillLockIconRock();
    void OnUnLockEffectToRefreshViewGather();
    void PlayGainMaterialEffect(eng::Vector3 endPos, float exTime, std::function<void()> complete);
    void StopCor();
    int Id() const { return _config ? _config->id : -1; }

private:
    void SetPitPicture(size_t index);
    void SetMaterialIcon(int materialId);
    void HideCosts();
    void OnRefusedUnlock();
    void ClearToastHandlers();
};

}  // namespace game
