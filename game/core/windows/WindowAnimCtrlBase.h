#pragma once
#include <functional>

#include "engine/core/Ref.h"

namespace game {

class WindowBase;

// Animates a window in and out; the base animates nothing and calls nothing.
class WindowAnimCtrlBase {
public:
    using Action = std::function<void()>;

    explicit WindowAnimCtrlBase(WindowBase* window);
    virtual ~WindowAnimCtrlBase() = default;

    virtual void PlayInAnim(Action /*inAnimComplete*/) {}
    virtual void PlayOutAnim(Action /*outAnimComplete*/) {}

protected:
    eng::Ref<WindowBase> _window;
};

}  // namespace game
