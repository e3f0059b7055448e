/*
 * Adds itself to a host only when developer tools are on, then uses a timer to tap the active
 * guest bubble.
 */
#include "game/ui/dev/AutoClickBubble.h"

#include "game/core/config/DevTools.h"
#include "game/core/util/LogUtil.h"
#include "game/ui/dev/IDevToolServices.h"

namespace game {

void AutoClickBubble::Init(eng::GameObject& host) {
    if (!DevTools::Enabled()) {
        LogUtil::Log("AutoClickBubble: developer tools are off (--dev-tools)");
        return;
    }
    host.AddComponent<AutoClickBubble>();
}

void AutoClickBubble::Awake() {
    instance = this;
    StartTimer(kInterval, [] { IDevToolServices::Get().TapActiveGuestBubble(); });
}

void AutoClickBubble::OnDestroy() {
    DevAutoPlayer::OnDestroy();
    // Cleared only if it still points here, so another copy's registration survives.
    if (instance == this) instance = nullptr;
}

}  // namespace game
