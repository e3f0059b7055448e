/*
 * Refuses taps on a window that is closing, answered or waiting for an ad, and ties button actions
 * to their owner's life.
 */
#include "game/features/events/OnceButtons.h"

#include "game/core/windows/WindowBase.h"

namespace game {

bool OnceButtons::MayAct(const WindowBase& window) const {
    return !answered_ && !adPending_ && !window.IsClosing();
}

void OnceButtons::Wire(const eng::Component& owner,
                       std::initializer_list<std::pair<eng::Ref<eng::Button>, std::function<void()>>> buttons) {
    const eng::Ref<const eng::Component> alive(&owner);
    // Empty button references are skipped, so a window may list buttons it lacks.
    for (const auto& entry : buttons)
        if (eng::Button* b = entry.first.Get())
            b->onClick.AddListener([alive, action = entry.second] {
                if (alive.Get()) action();
            });
}

}  // namespace game
