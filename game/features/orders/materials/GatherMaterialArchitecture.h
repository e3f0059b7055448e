#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/data/RefField.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "game/core/events/EventTypes.h"
#include "game/core/util/SceneInstance.h"
#include "game/park/input/IClickInScene.h"
#include "game/effects/IZoneUnlockEffect.h"
#include "game/features/orders/materials/GatherMaterialWorkMotion.h"

namespace game {

// One gathering zone's site in the park: its look (locked, nothing to collect, something to collect) loaded from
// the zone's templates, its work animation and the bubble above it. A tap on a locked site the experience allows
// unlocks the zone with the build effect; a tap on an unlocked one moves the camera onto it and opens its window.
class GatherMaterialArchitecture : public eng::Component, public IClickInScene, public IZoneUnlockEffect {
public:
    MaterialZoneIdEnum regionType = MaterialZoneIdEnum::None;
    bool isUnLock = false;
    eng::Ref<eng::GameObject> bubbleObj;
    eng::Ref<eng::GameObject> allWorkObj;
    eng::Ref<eng::GameObject> haveNotWorkObj;
    eng::Ref<eng::GameObject> unBuildObj;
    PlainEvent onClick;
    std::vector<eng::Ref<eng::SpriteRenderer>> spriteRenderers;
    eng::Ref<eng::Canvas> canvas;
    eng::Ref<eng::GameObject> locked;
    eng::Ref<eng::GameObject> notGain;
    eng::Ref<eng::GameObject> haveGain;
    eng::Ref<GatherMaterialWorkMotion> WorkView;
    MaterialZoneStateEnum t_type = MaterialZoneStateEnum::Locked;
    bool isLocking = false;

    template <class V>
    void Reflect(V& v) {
        v("regionType", regionType);
        v("bubbleObj", bubbleObj);
        v("allWorkObj", allWorkObj);
        v("haveNotWorkObj", haveNotWorkObj);
        v("unBuildObj", unBuildObj);
        v("spriteRenderers", spriteRenderers);
        v("WorkView", WorkView);
    }

    void Init();
    void SetRendererAndCanvas();
    void SetIsCanCoin(MaterialZoneStateEnum type, bool isView);
    void SetBubbleViewCanBuild() { ShowBubbleContent(unBuildObj.Get()); }
    void SetBubbleHaveNotWorkView() { ShowBubbleContent(haveNotWorkObj.Get()); }
    void SetBubbleAllWordView() { ShowBubbleContent(allWorkObj.Get()); }
    void SetBubbleUnView() { ShowBubbleContent(nullptr); }
    void OpenBubbleObj();
    void UnViewFacility();
    void SetNotGainWorkState(MaterialZoneStateEnum type);
    void SetHaveGainWorkState(MaterialZoneStateEnum type);
    GatherMaterialWorkMotion* GetPresentStateWorkMotion(bool) const { return WorkView.Get(); }
    void OnClick() override;
    void SelectCameraToTop();
    void SetSortingOrder(const std::string& layer);
    void ResumeSortingOrder() { SetSortingOrder("Game"); }
    void SetNotUnlockObjSortingOrder(const std::string& layer);
    void ResumeNotUnlockObjSortingOrder() { SetNotUnlockObjSortingOrder("Game"); }
    void TryProcessNotUnlockGameObjIfNotUnlock();
    void OnZoneUnlockEffectComplete() override;
    void OnViewZoneScene() override {}
    void PlayGuardrailEffect() override;

private:
    void ShowBubbleContent(eng::GameObject* shown);
    // The site's template of look `index` (0 locked, 1 nothing to collect, 2 something to collect).
    std::string LookTemplate(size_t index) const;
    void RequestLook(size_t index, MaterialZoneStateEnum type);
    void Attach(eng::GameObject* look);
    void SetCameraToTop(eng::Vector3 pos, int levelType);
    void UnLockView();
    void OpenWindow();
    void OnWindowOpenFailed(const std::string& key);
    void StopWaitingForWindow();
};

}  // namespace game
