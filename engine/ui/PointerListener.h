#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerHandler.h"

namespace eng {

// Pointer events of any element as events to subscribe to. Only events with listeners are taken, so an element
// that listens to clicks alone leaves drags to a scroll view above it.
class PointerListener : public Component, public PointerHandler {
public:
    Event<PointerEventData&> onPointerDown, onPointerUp, onPointerClick, onPointerEnter, onPointerExit;
    Event<PointerEventData&> onBeginDrag, onDrag, onEndDrag;

    unsigned HandledEvents() const override;
    void OnPointerDown(PointerEventData& d) override { onPointerDown.Invoke(d); }
    void OnPointerUp(PointerEventData& d) override { onPointerUp.Invoke(d); }
    void OnPointerClick(PointerEventData& d) override { onPointerClick.Invoke(d); }
    void OnPointerEnter(PointerEventData& d) override { onPointerEnter.Invoke(d); }
    void OnPointerExit(PointerEventData& d) override { onPointerExit.Invoke(d); }
    void OnBeginDrag(PointerEventData& d) override { onBeginDrag.Invoke(d); }
    void OnDrag(PointerEventData& d) override { onDrag.Invoke(d); }
    void OnEndDrag(PointerEventData& d) override { onEndDrag.Invoke(d); }
};

}  // namespace eng
