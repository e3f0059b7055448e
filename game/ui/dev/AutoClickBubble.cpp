#include "game/ui/dev/AutoClickBubble.h"

#include "game/core/config/DevTools.h"
#include "game/core/time/TimeMgr.h"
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
    if (!TimeMgr::instance) return;
    _timer = TimeMgr::instance->IntervalByTimer(kInterval, [] { IDevToolServices::Get().TapActiveGuestBubble(); });
}

void AutoClickBubble::Stop() {
    if (_timer && TimeMgr::instance) TimeMgr::instance->RemoveCountDownTimer(_timer.get());
    _timer.reset();
}

void AutoClickBubble::OnDestroy() {
    Stop();
    if (instance == this) instance = nullptr;
}

}  // namespace game
