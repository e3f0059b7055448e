#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"

namespace game {

// A main-page bubble switched by a park event: shown it pulses, and a hot sell hides it until its end.
class EventBubbleBase : public eng::Component {
public:
    eng::Ref<eng::Button> openWindowButton;

    template <class V>
    void Reflect(V& v) {
        v("openWindowButton", openWindowButton);
    }

    void Awake() override;
    void OnDestroy() override;
    // Binds the tap and hides the bubble.
    virtual void Init();
    void ShowBubble();
    void HideBubble();
    void OnHotSellStateChange(bool isStart);
    bool IsWanted() const { return originShouldShowBtn; }

protected:
    virtual void OnButtonClicked() = 0;
    eng::GameObject* ButtonObject() const;

    std::shared_ptr<eng::Tween> zoomDTAni;
    bool originShouldShowBtn = false;
};

}  // namespace game
