/*
 * Runs the stored calls and then the run-time listeners, and gives each ownerless listener a
 * numbered name.
 */
#include "engine/ui/ClickEvent.h"

namespace eng {

void ClickEvent::AddListener(std::function<void()> fn) {
    listeners_.Add(Delegate<>::Static("click listener " + std::to_string(++anonymous_), std::move(fn)));
}

void ClickEvent::Invoke() {
    // A copy, so a handler may change `persistent` during the click.
    std::vector<StoredCall> stored = persistent;
    for (const StoredCall& call : stored) call.Invoke();
    listeners_.Invoke();
}

}  // namespace eng
