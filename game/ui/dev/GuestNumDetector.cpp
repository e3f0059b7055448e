/*
 * Fills a label from the developer tool services on a repeating timer that runs from Start to
 * OnDestroy.
 */
#include "game/ui/dev/GuestNumDetector.h"

#include "engine/core/GameObject.h"
#include "game/core/config/DevTools.h"
#include "game/core/time/TimeMgr.h"
#include "game/core/util/StrUtil.h"
#include "game/ui/dev/IDevToolServices.h"

namespace game {

void GuestNumDetector::Start() {
    if (!DevTools::Enabled()) {
        gameObject().SetActive(false);
        return;
    }
    // {0} takes the guests in view and {1} the total. The template is kept apart from the label,
    // whose text each refresh replaces.
    originText = "可视人数:{0}，\n 当前人数:{1}";
    if (!TimeMgr::instance) return;
    eng::Ref<GuestNumDetector> self(this);
    _timer = TimeMgr::instance->IntervalByTimer(kInterval, [self] {
        if (GuestNumDetector* detector = self.Get()) detector->Refresh();
    });
}

void GuestNumDetector::Refresh() {
    const IDevToolServices::GuestCount count = IDevToolServices::Get().CountActiveGuests();
    if (eng::Text* t = text.Get())
        t->SetText(
            StrUtil::ReplacePlaceHolders(originText, {std::to_string(count.inView), std::to_string(count.total)}));
}

void GuestNumDetector::OnDestroy() {
    // The timer service may be gone before this object, so it is checked again here.
    if (_timer && TimeMgr::instance) TimeMgr::instance->RemoveCountDownTimer(_timer.get());
    _timer.reset();
}

}  // namespace game
