#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/events/EventTypes.h"
#include "game/core/windows/WindowAnimCtrlBase.h"

namespace game {

// Base of every dialog window. From its creation to its removal it occupies the main page; it animates its body in
// (0.4 s) and out (0.23 s), and on removal tells its listeners, the window manager and the bus, then destroys its
// object. Its buttons click, except the close mask and those whose name carries "lose" (the close buttons, which
// sound from Close instead). Once closing has begun, further Close and Remove requests are ignored.
class WindowBase : public eng::Component {
public:
    using Action = std::function<void()>;

    WindowEvent onWindowRemove;
    PlainEvent onWindowInAnimComplete;
    // Scaled by the animations; the window's own transform when the template leaves it empty.
    eng::Ref<eng::Transform> body;
    PlainEvent completeEvent;
    std::shared_ptr<WindowAnimCtrlBase> _windowAnimCtrlBase;
    // Full-screen button behind the window; tapping it closes the window.
    eng::Ref<eng::Button> closeMaskBtn;
    // Dims the scene behind the window.
    eng::Ref<eng::Image> bgMask;

    template <class V>
    void Reflect(V& v) {
        v("body", body);
        v("closeMaskBtn", closeMaskBtn);
        v("bgMask", bgMask);
    }

    // Hooks for a window's own subscriptions; empty here.
    virtual void AddEvent() {}
    virtual void RemoveEvent() {}
    // The creation step: announces the window, occupies the main page, starts the opening, then AddEvent.
    void Awake() override;
    virtual void OnCloseMaskBtn();
    virtual void Close();
    virtual void Remove();
    virtual void TransIn();
    virtual void TransInCallBack();
    virtual void TransOut(Action complete);

    // The entry for close buttons.
    void CloseWindow() { Close(); }
    // Runs `action` when the window is removed.
    void SetComplete(Action action);
    // The standard opening on `scaleItems`, keeping its controller for the closing.
    void PlayWindowInTransition(Action complete, const std::vector<eng::Transform*>& scaleItems);

    bool IsClosing() const { return closing; }

protected:
    // Calls the member on this window later, unless the window has gone by then.
    Action Later(void (WindowBase::*member)());
private:
    // The image the opening fades in and the closing fades out: bgMask, else the close mask's image.
    eng::Image* FadedMask() const;
    void AddClickSounds();

    // The closing animation's end: the one Remove a closing window accepts.
    void FinishClosing();

    bool closing = false;
    bool closed = false;
    bool removed = false;
    int completeActions = 0;
};

}  // namespace game
