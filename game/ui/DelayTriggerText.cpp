/*
 * Shows queued strings in the Text on its own object, either when the owner triggers the next one
 * or when a delay runs out.
 */
#include "game/ui/DelayTriggerText.h"

#include "engine/ui/Text.h"
#include "game/core/time/TimeMgr.h"

namespace game {

void DelayTriggerText::Show(const std::string& str) {
    if (auto* text = GetComponent<eng::Text>()) text->SetText(str);
}

void DelayTriggerText::TriggerOutputText() {
    if (manualTextQueue.empty()) return;
    Show(manualTextQueue.front());
    manualTextQueue.pop_front();
}

void DelayTriggerText::SetTextAndClearQueue(const std::string& str) {
    // Timed entries sit in the other queue and still appear later.
    manualTextQueue.clear();
    Show(str);
}

void DelayTriggerText::SetDelayTimeViewTime(const std::string& str, float time) {
    voluntarilyTextQueue.push_back(str);
    if (!TimeMgr::instance) return;
    TimeMgr::instance->DelayDo(time, [self = eng::Ref<DelayTriggerText>(this)] {
        // An elapsed delay shows the front entry, so timed texts appear in the order they were
        // added.
        DelayTriggerText* t = self.Get();
        if (!t || t->voluntarilyTextQueue.empty()) return;
        t->Show(t->voluntarilyTextQueue.front());
        t->voluntarilyTextQueue.pop_front();
    });
}

}  // namespace game
