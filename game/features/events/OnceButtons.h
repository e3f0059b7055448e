#pragma once
#include <functional>
#include <initializer_list>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace game {

class WindowBase;

// The tap guard of a window's buttons: no tap while the window closes, none while an ad it asked for is pending,
// and none after an answer has been taken.
class OnceButtons {
public:
    // Whether a tap may act now (the window is open, no ad pending, not answered).
    bool MayAct(const WindowBase& window) const;
    // Takes the answer: later taps do nothing.
    void Answer() { answered_ = true; }
    void SetAdPending(bool pending) { adPending_ = pending; }
    bool IsAdPending() const { return adPending_; }
    bool IsAnswered() const { return answered_; }
    // Wires each button's tap to its action, which runs only while `owner` lives: a button lifted out of its
    // window (a tutorial raises one above its mask) can outlive it.
    static void Wire(const eng::Component& owner,
                     std::initializer_list<std::pair<eng::Ref<eng::Button>, std::function<void()>>> buttons);

private:
    bool answered_ = false;
    bool adPending_ = false;
};

}  // namespace game
