/*
 * Works out the event mask anew on each call, so adding or removing listeners counts from the next
 * query. Listeners on click and drag alone give 4 | 128 = 132.
 */
#include "engine/ui/PointerListener.h"

namespace eng {

unsigned PointerListener::HandledEvents() const {
    unsigned events = 0;
    auto take = [&](const Event<PointerEventData&>& e, unsigned bit) {
        if (!e.empty()) events |= bit;
    };
    take(onPointerDown, kPointerDown);
    take(onPointerUp, kPointerUp);
    take(onPointerClick, kPointerClick);
    take(onPointerEnter, kPointerEnter);
    take(onPointerExit, kPointerExit);
    take(onBeginDrag, kBeginDrag);
    take(onDrag, kDrag);
    take(onEndDrag, kEndDrag);
    return events;
}

}  // namespace eng
