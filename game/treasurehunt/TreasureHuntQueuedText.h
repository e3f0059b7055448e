#pragma once
#include <deque>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

// A count text whose new values wait until the reward they count arrives: AddText queues, TriggerOutputText shows
// the oldest queued value.
class TreasureHuntQueuedText {
public:
    eng::Ref<eng::Text> text;

    void AddText(std::string value) { queued_.push_back(std::move(value)); }
    void TriggerOutputText() {
        if (queued_.empty()) return;
        if (eng::Text* t = text.Get()) t->SetText(queued_.front());
        queued_.pop_front();
    }
    void SetNow(std::string value) {
        queued_.clear();
        if (eng::Text* t = text.Get()) t->SetText(std::move(value));
    }

private:
    std::deque<std::string> queued_;
};

}  // namespace game
