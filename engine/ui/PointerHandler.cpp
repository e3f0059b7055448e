/*
 * Routes a pointer event by climbing from an object through its parents to the first one with a
 * component that takes it, then delivering it to each taker there. Takes is the shared test, so
 * search and delivery agree on what counts as a handler.
 */
#include "engine/ui/PointerHandler.h"

#include "engine/core/ExceptionGuard.h"

namespace eng {
namespace {

void Deliver(PointerHandler& h, PointerEvent event, PointerEventData& d) {
    switch (event) {
        case kPointerDown: h.OnPointerDown(d); break;
        case kPointerUp: h.OnPointerUp(d); break;
        case kPointerClick: h.OnPointerClick(d); break;
        case kPointerEnter: h.OnPointerEnter(d); break;
        case kPointerExit: h.OnPointerExit(d); break;
        case kInitializePotentialDrag: h.OnInitializePotentialDrag(d); break;
        case kBeginDrag: h.OnBeginDrag(d); break;
        case kDrag: h.OnDrag(d); break;
        case kEndDrag: h.OnEndDrag(d); break;
    }
}

bool Takes(Component* c, PointerEvent event) {
    auto* handler = c->As<PointerHandler>();
    // The mask is tested by bit: a handler of down and click returns 1 | 4 = 5, which shares no
    // bit with kDrag (128).
    return handler && c->isActiveAndEnabled() && (handler->HandledEvents() & event);
}

}  // namespace

bool PointerHandler::Execute(GameObject& go, PointerEvent event, PointerEventData& data) {
    bool any = false;
    for (Component* c : go.GetComponents()) {
        // Tested at each component's turn, so one disabled by an earlier handler no longer gets
        // the event.
        if (!Takes(c, event)) continue;
        // Set before delivery: true means a taker was found, whatever its handler then did.
        any = true;
        auto* handler = c->As<PointerHandler>();
        ExceptionGuard::Run([&] { Deliver(*handler, event, data); }, [&] { return "pointer event on " + go.name(); });
    }
    return any;
}

GameObject* PointerHandler::FindHandler(GameObject* from, PointerEvent event) {
    for (GameObject* go = from; go; go = go->parent())
        for (Component* c : go->GetComponents())
            if (Takes(c, event)) return go;
    return nullptr;
}

GameObject* PointerHandler::ExecuteHierarchy(GameObject* from, PointerEvent event, PointerEventData& data) {
    GameObject* go = FindHandler(from, event);
    if (go) Execute(*go, event, data);
    return go;
}

}  // namespace eng
