#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace game {

// The base of every tutorial: a component the manager adds to its own object for each start. A start occupies the
// main page; the completion records the key as passed (through the manager) and releases the main page.
class TutorialCtrlBase : public eng::Component {
public:
    using Action = std::function<void()>;

    virtual std::string tutorialKey() const { return "tutorial1"; }
    // `obj` is the optional continuation some tutorials run when they end.
    virtual void StartTutorial(Action obj);
    virtual void Complete();
    void EndTutorial() {}

protected:
    // Sends the named step event to the analytics.
    static void LogTutorialEvent(const std::string& name);
};

}  // namespace game
