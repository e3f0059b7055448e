#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Ref.h"
#include "engine/data/RefField.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Text.h"
#include "game/core/events/EventTypes.h"
#include "game/core/time/IntervalTimer.h"
#include "game/park/framework/DeviceBase.h"
#include "game/park/input/IClickInScene.h"
#include "game/state/records/MascotClickCDTimeRecorder.h"

namespace game {

// The mascot at the entrance: each tap calls one guest while chances last. A used chance comes back after its
// cooldown; the cooldowns run one after another and the chances return in steps of five (or at the maximum).
// Its chances and cooldowns are kept in the park record, so they survive a restart.
class DeviceMascot : public DeviceBase, public IClickInScene {
public:
    static inline DeviceMascot* instance = nullptr;
    static constexpr const char* kNoAdToastKey = "showToast_AdPlayTimesReachedMax_Mascot";

    eng::Ref<eng::SkeletonAnimation> skeAnim;
    eng::Ref<eng::SpriteRenderer> remainTimeIcon;
    eng::Ref<eng::TextMesh> guestNumText;
    eng::Ref<eng::TextMesh> recoverTimeText;
    PlainEvent onClick;
    std::shared_ptr<IntervalTimer> _timer;
    std::string minStr = "00";
    std::string secStr = "00";
    int remainClickCount = 0;
    int maxClickCount = 0;
    std::vector<MascotClickCDTimeRecorder> _cdTimeRecorders;
    int _tempRemainClickChance = 0;
    bool canClick = true;
    bool hasUpdateWhenNoCd = false;
    eng::Ref<eng::Text> windowTimeTxt;

    parkObjIdEnum deviceId() const override { return parkObjIdEnum::Mascot; }
    void Awake() override;
    void OnDestroy() override;
    void Init() override;
    void OnClick() override;
    void OnUpgrade() override;
    void SetCanClick(bool value) { canClick = value; }
    void AddWindowTimeTxt(eng::Text* text);
    void RemoveWindowTimeText() { windowTimeTxt = nullptr; }
    void SetRemainClickChanceForTutorial(int count);
    void SetSortingLayer(const std::string& layerName);
    void ResetSortingLayer();
    void OnOneSecPass();
    // "mm:ss" of the pending cooldowns, as shown.
    std::string GetTimeText() const { return minStr + ":" + secStr; }

    template <class V>
    void Reflect(V& v) {
        v("skeAnim", skeAnim);
        v("remainTimeIcon", remainTimeIcon);
        v("guestNumText", guestNumText);
        v("recoverTimeText", recoverTimeText);
    }

private:
    void LoadSavedState();
    void SaveState();
    void UpdateMaxClickCount();
    void Recover(int times);
    void OnWatchAdToRecover();
    void UpdateDisplayTime();
    void ShowTimeText();
    void UpdateGuestNumText();
    void UpdateDisplay();
    void PlayIdleAnim();
    void PlayClickAnim();
    void ShowNoChance();
};

}  // namespace game
