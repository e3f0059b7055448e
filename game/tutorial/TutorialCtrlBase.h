#pragma once
#include <functional>
#include <memory>
#include <vector>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "game/core/events/EventTypes.h"

namespace game {

class TutorialOverlay;
class WindowMgr;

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

    // The text of the key made of `prefix` followed by n.
    static std::string Word(const char* prefix, int n);

protected:
    // Sends the named step event to the analytics.
    static void LogTutorialEvent(const std::string& name);
    // The text of "tutorialNewer_word" followed by n.
    static std::string NewerWord(int n);
    // Runs `then` with the next window to open that `isIt` accepts and stops listening; other windows are ignored.
    // When the window manager reports that the window of `key` shows nothing (its template is missing, it could
    // not be placed), an error line names it and `failed` runs instead; without `failed` the tutorial is abandoned.
    void WhenWindowOpens(const std::string& key, std::function<bool(eng::GameObject&)> isIt,
                         std::function<void(eng::GameObject&)> then, Action failed = {});
    // For a step that listens to the window's open itself: `failed` runs as above when the window manager reports
    // that the window of `key` shows nothing, unless the returned flag was set first (the step sets it on the open).
    std::shared_ptr<bool> WhenWindowFails(const std::string& key, Action failed = {});
    // A step waiting on a part of `window` ends once: the step sets the returned flag when it moves on; if the
    // window is removed before, the flag is set and `gone` runs instead, shortly after (the overlay has put the
    // window's lifted parts back into it, and they went with it).
    std::shared_ptr<bool> EndIfWindowCloses(eng::GameObject& window, Action gone);
    // AddOnceTapHandler for a button of `window`, ended by `gone` instead when the window is removed first.
    void AddOnceTapHandlerInWindow(eng::Button& button, eng::GameObject& window, Action handler, Action gone);
    // Runs `handler` at the event's next raise and then no more, while this tutorial exists.
    void OnceOn(PlainEvent& event, Action handler);
    // Lifts the interface part above a dimming mask with the word at the part's height plus `offsetY`; the next tap
    // anywhere logs `event`, puts the part back and runs `next`.
    void LiftAndExplain(eng::GameObject& part, const std::string& word, float offsetY, const char* event, Action next);
    // A step found nothing to point at: logs `what` as an error, clears the overlay and completes.
    void CompleteForMissing(const std::string& what);
    // The tutorial cannot run at all: logs `why` as an error, clears the overlay, lets go of what the tutorial
    // holds (`ReleaseHeld`), ends the hard tutorial without recording its key (a later trigger offers it again) and
    // releases the main page.
    void Abandon(const std::string& why);
    // What a tutorial holds besides the overlay and the page (the camera, an object on another layer), given back
    // when it is abandoned; nothing here.
    virtual void ReleaseHeld() {}
    // Runs `handler` on the button's next tap, after the button's own action, and then no more.
    void AddOnceTapHandler(eng::Button& button, Action handler);
    // Runs `step` after `seconds` of scaled time, while this tutorial still exists.
    void After(float seconds, Action step);
    static TutorialOverlay& Overlay();
    // Runs `then` once the element has stopped moving (a list scrolling to it), checked every 0.1 s for at most
    // 1.5 s; not at all when the element or this tutorial is gone.
    void WhenSettled(eng::GameObject& element, Action then);

private:
    static void ClearOverlay();
    // Runs `then` with the next object the window manager's `event` announces that `isIt` accepts, then no more.
    void OnceOnWindowEvent(GameObjEvent WindowMgr::*event, std::function<bool(eng::GameObject&)> isIt,
                           std::function<void(eng::GameObject&)> then);

    int onceTaps_ = 0;
    std::vector<std::shared_ptr<eng::Delegate<>>> onceTapHandlers_;
    std::vector<std::shared_ptr<std::function<void()>>> watchers_;
    // The listeners of window and event waits, kept as long as the tutorial.
    std::vector<std::shared_ptr<void>> waits_;
    int windowWaits_ = 0;
    int failWaits_ = 0;
    int eventWaits_ = 0;
    // Completed or abandoned: waits still pending change nothing any more.
    bool ended_ = false;
};

}  // namespace game
