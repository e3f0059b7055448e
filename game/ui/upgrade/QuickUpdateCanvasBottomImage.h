#pragma once
#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"

namespace game {

// The ring's background: a press on it, outside the ring's buttons, closes the ring.
class QuickUpdateCanvasBottomImage : public eng::Component, public eng::PointerHandler {
public:
    template <class V>
    void Reflect(V&) {}

    unsigned HandledEvents() const override { return eng::kPointerDown; }
    void OnPointerDown(eng::PointerEventData&) override;
};

}  // namespace game
