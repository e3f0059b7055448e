#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/time/IntervalTimer.h"

namespace game {

// The resident-ad button: the running profit boost (its multiplier badge and remaining time, refreshed every
// second) or, with no boost, a pulse inviting the player to watch an ad for one.
class ResidentAdButton : public eng::Component {
public:
    static inline ResidentAdButton* instance = nullptr;

    eng::Ref<eng::Image> multipleValueImage;
    eng::Ref<eng::Text> restTimeText;
    eng::Ref<eng::Button> openResidentAdWindowButton;
    eng::Ref<eng::Image> light;

    template <class V>
    void Reflect(V& v) {
        v("multipleValueImage", multipleValueImage);
        v("restTimeText", restTimeText);
        v("openResidentAdWindowButton", openResidentAdWindowButton);
        v("light", light);
    }

    void Awake() override { instance = this; }
    void OnDestroy() override;
    void Init();
    void UpdateShow();
    void OnResidentAdProfitStart();
    void OnResidentAdProfitEnd();
    void OnButtonClicked();
    void DeleteTween();
    bool IsRefreshing() const { return _timer != nullptr; }
    bool IsPulsing() const { return zoomDTAni != nullptr; }

private:
    // At most one refresh runs: a new one replaces the old.
    void StartRefresh();
    void StopRefresh();
    void SetBadge(const std::string& name);

    std::shared_ptr<IntervalTimer> _timer;
    std::shared_ptr<eng::Tween> zoomDTAni;
    bool hasInit = false;
};

}  // namespace game
