#pragma once
#include <functional>

#include "engine/core/Ref.h"
#include "game/core/windows/WindowBase.h"
#include "game/features/events/OnceButtons.h"
#include "game/features/events/ParkEventAdPlacement.h"

namespace game {

// A window's rewarded ad: the window's buttons rest while it is pending; the outcome runs only while the window
// is still there.
class AdWindowFlow {
public:
    template <class W>
    static void Watch(W* window, OnceButtons& guard, ParkEventAdPlacement placement, std::function<void(W&)> success,
                      std::function<void(W&)> fail) {
        guard.SetAdPending(true);
        eng::Ref<W> self(window);
        Start(static_cast<int>(placement),
              [self, success] {
                  if (W* w = self.Get()) {
                      w->Guard().SetAdPending(false);
                      success(*w);
                  }
              },
              [self, fail] {
                  if (W* w = self.Get()) {
                      w->Guard().SetAdPending(false);
                      fail(*w);
                  }
              });
    }
    // The ad-fail toast of 1 s.
    static void ShowAdFailToast();

private:
    static void Start(int placement, std::function<void()> success, std::function<void()> fail);
};

}  // namespace game
