#pragma once
#include <functional>
#include <string>

#include "game/core/util/SceneInstance.h"

namespace game {

// The tutorial manager: which tutorial runs next. The tutorials themselves are still to come, so a tutorial that
// is due is named in a log line and does not run; the continuation waits for it as it would for a real one.
class TutorialMgr : public SceneInstance<TutorialMgr> {
public:
    using Action = std::function<void()>;
    static constexpr const char* kNewerTutorials[] = {"Newer1", "Newer2", "Newer3", "Newer4"};

    // True while a tutorial that holds the player's taps runs.
    bool isInHardTutorial = false;

    void Init() {}
    // Starts the first unpassed newcomer tutorial (true); with all passed calls complete at once (false).
    bool TryStartNewerTutorial(Action complete);
    // Starts the treasure-hunt tutorial when it is due, with the continuation for its end; otherwise runs the
    // continuation at once.
    void TryContinueTutorial(Action continueTutorialComplete);

private:
    void StartTutorial(const std::string& key, Action complete);

    // What the due tutorial calls when it ends.
    Action pendingComplete_;
};

}  // namespace game
