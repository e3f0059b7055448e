#pragma once
#include "engine/core/Singleton.h"

namespace game {

// The park rating's main-page side: lights the top bar's can-rise bubble whenever a counter behind a condition
// may have changed and the next level's conditions all hold. It never hides the bubble.
class EvaluationSystemMgr {
public:
    static EvaluationSystemMgr& Instance() { return eng::SingletonInstance<EvaluationSystemMgr>(); }
    // Checks once, then follows the re-check events; a second Init in the same run subscribes nothing more.
    void Init();
    void RemoveEvent();
    // The check behind every event: shows the bubble when the rating can rise.
    void Check();

private:
    template <class Event>
    void Follow(Event& event, bool add);
    void FollowAll(bool add);

    bool _subscribed = false;
};

}  // namespace game
