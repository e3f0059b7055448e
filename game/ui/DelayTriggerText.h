#pragma once
#include <deque>
#include <string>

#include "engine/core/Component.h"

namespace game {

// A text fed from two queues by its owner: entries added by hand show one per trigger, timed entries show after
// their delay.
class DelayTriggerText : public eng::Component {
public:
    void AddText(const std::string& str) { manualTextQueue.push_back(str); }
    void TriggerOutputText();
    void SetTextAndClearQueue(const std::string& str);
    void SetDelayTimeViewTime(const std::string& str, float time);

private:
    void Show(const std::string& str);

    std::deque<std::string> manualTextQueue;
    std::deque<std::string> voluntarilyTextQueue;
};

}  // namespace game
