#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"

namespace game {

class RuleExplainWindow;

// The strip of help pages: it follows a swipe at 70 % of the finger's movement; a swipe shorter than an eighth of a
// page step snaps back, a longer one turns the page (or shows the same page again at either end).
class RulePageItemParent : public eng::Component, public eng::PointerHandler {
public:
    static constexpr float kFollow = 0.7f;
    static constexpr float kTurnFraction = 0.125f;
    static constexpr float kSnapSeconds = 0.5f;

    float offSet_X = 0;

    void Init(RuleExplainWindow* window);

    unsigned HandledEvents() const override { return eng::kBeginDrag | eng::kDrag | eng::kEndDrag; }
    void OnBeginDrag(eng::PointerEventData& data) override;
    void OnDrag(eng::PointerEventData& data) override;
    void OnEndDrag(eng::PointerEventData& data) override;

    // The strip's own rectangle (known from Init on).
    eng::RectTransform* Rect() { return m_This.Get(); }

private:
    void KillSnapBack();

    eng::Ref<RuleExplainWindow> facade;
    eng::Ref<eng::RectTransform> m_This;
    eng::Vector2 m_primaryPos;
    float t_mouseBeginPos_X = 0;
    std::shared_ptr<eng::Tweener<eng::Vector2>> core;
};

}  // namespace game
