/*
 * Keeps the task button in step with the current task and decides when the pointing finger appears
 * on it. Start subscribes to the refresh events and then begins the idle logic: with the newer
 * tutorials passed a count-down starts, otherwise the finger waits for their end. After that, an
 * opening window or a starting tutorial stops both finger and count-down, and a closing window or
 * an ending tutorial asks for a new count-down. `_timer` is set only while a count-down is
 * pending, and the other methods rely on that.
 */
#include "game/ui/maintask/MainTaskButton.h"

#include "game/core/config/MainTaskConfigMgr.h"
#include "game/core/events/EventMgr.h"
#include "game/core/localisation/LocalizationMgr.h"
#include "game/core/time/TimeMgr.h"
#include "game/core/util/LogUtil.h"
#include "game/core/windows/MainPageOccupyMgr.h"
#include "game/core/windows/WindowMgr.h"
#include "game/core/windows/WindowPrefabKeyEnum.h"
#include "game/state/handlers/ItemDataHandler.h"
#include "game/state/handlers/MainTaskDataHandler.h"
#include "game/state/handlers/TutorialDataHandler.h"
#include "game/ui/MathDeal.h"
#include "game/ui/maintask/MainTaskWindow.h"
#include "game/tutorial/TutorialMgr.h"

namespace game {
namespace {

bool NewerTutorialsPassed() {
    return TutorialDataHandler::Instance().CheckHasNewerTutorialPass();
}

}  // namespace

void MainTaskButton::Start() {
    Init();
    TryStartCountDownToShowFinger();
}

void MainTaskButton::Init() {
    UpdateShow();
    if (eng::Button* b = showMainTaskPageButton.Get())
        b->onClick.AddListener(eng::Delegate<>::Method(this, &MainTaskButton::ShowMainTaskPage));
    EventMgr::Instance().mainTaskProgressChange.AddListener(PlainEvent::Listener::Method(this, &MainTaskButton::UpdateShow));
    // The description is put together from several texts: a language switch writes it again.
    LocalizationMgr::Instance().languageChange.AddListener(PlainEvent::Listener::Method(this, &MainTaskButton::UpdateShow));
    // Comes last, so a button hidden for the tutorials already has its texts filled and its
    // listeners in place when ShowBtn brings it back.
    HideBtnIfTutorial();
}

// Some of these listeners may never have been added, for instance tutorialTotalEnd when the
// tutorials were passed before Start. The pending count-down is taken out of TimeMgr as well,
// before the base class finishes the teardown.
void MainTaskButton::OnDestroy() {
    EventMgr& events = EventMgr::Instance();
    events.mainTaskProgressChange.RemoveListener(PlainEvent::Listener::Method(this, &MainTaskButton::UpdateShow));
    LocalizationMgr::Instance().languageChange.RemoveListener(PlainEvent::Listener::Method(this, &MainTaskButton::UpdateShow));
    events.tutorialStart.RemoveListener(PlainEvent::Listener::Method(this, &MainTaskButton::StopFinger));
    events.tutorialEnd.RemoveListener(PlainEvent::Listener::Method(this, &MainTaskButton::StartCountDownToShowFinger));
    events.tutorialTotalEnd.RemoveListener(PlainEvent::Listener::Method(this, &MainTaskButton::OnNewerTutorialsEnd));
    if (WindowMgr* windows = WindowMgr::instance) {
        windows->windowOpenEvent.RemoveListener(GameObjEvent::Listener::Method(this, &MainTaskButton::OnWindowShow));
        windows->windowCloseEvent.RemoveListener(GameObjEvent::Listener::Method(this, &MainTaskButton::OnWindowRemove));
    }
    if (_timer && TimeMgr::instance) TimeMgr::instance->RemoveCountDownTimer(_timer.get());
    _timer.reset();
    SceneInstance::OnDestroy();
}

// Fetches the task id and its row again on each call, since the current task may have changed
// since the last one. Without a row the button is hidden, and nothing here activates it again:
// that is left to ShowBtn. A state other than the two handled below leaves the progress text and
// the mark as they were.
void MainTaskButton::UpdateShow() {
    MainTaskDataHandler& tasks = MainTaskDataHandler::Instance();
    _mainTaskId = tasks.GetCurTaskId();
    _mainTaskConfig = MainTaskConfigMgr::Instance().GetConfigById(_mainTaskId);
    if (!_mainTaskConfig) {
        gameObject().SetActive(false);
        return;
    }
    if (auto* text = taskDescText.Get()) text->SetText(_mainTaskConfig->GetDesc(MainTaskConfig::DescType::MainPageDesc));
    const TaskStateEnum state = tasks.GetState();
    if (state == TaskStateEnum::InProgress) {
        if (auto* text = taskProgressText.Get()) {
            text->gameObject().SetActive(true);
            // A device upgrade counts as a single step and reads 0/1 while in progress, whatever
            // numbers the handler holds. For other kinds the current value is cut to a whole
            // number, so 3.7 reads as 3, while the total goes through MathRoundToString.
            const bool device = _mainTaskConfig->type == MainTaskTypeEnum::DeviceUpgrade;
            const std::string current = device ? "0" : std::to_string(static_cast<int>(tasks.GetCurProgress()));
            const std::string total = device ? "1" : MathDeal::MathRoundToString(tasks.GetTotalProgress());
            text->SetText("<color=#fe8c48>" + current + "</color>/" + total);
        }
        if (auto* mark = completeImage.Get()) mark->SetActive(false);
    } else if (state == TaskStateEnum::CompleteButNotReceiveReward) {
        if (auto* text = taskProgressText.Get()) text->gameObject().SetActive(false);
        if (auto* mark = completeImage.Get()) mark->SetActive(true);
    }
}

void MainTaskButton::HideBtnIfTutorial() {
    if (!NewerTutorialsPassed()) gameObject().SetActive(false);
}

void MainTaskButton::ShowBtn() {
    gameObject().SetActive(true);
}

// The tap is refused only when the newer tutorials are passed, the main page is occupied and a
// hard tutorial is running, all at once. While the newer tutorials are still open, the tap goes
// through.
void MainTaskButton::ShowMainTaskPage() {
    TutorialMgr* tutorials = TutorialMgr::instance;
    if (NewerTutorialsPassed() && MainPageOccupyMgr::Instance().IsMainPageOccupy() && tutorials &&
        tutorials->isInHardTutorial) {
        LogUtil::Log("in tutorial, do not open main task window");
        return;
    }
    if (!WindowMgr::instance) return;
    WindowMgr::instance->ShowAsync<MainTaskWindow>(WindowPrefabKeyEnum::mainTaskWindow, [](MainTaskWindow* window) {
        if (window) window->Init();
    });
}

bool MainTaskButton::DontNeedToShowSoftTutorial() {
    return ItemDataHandler::Instance().CheckIsExpEnough(kNoHintExp);
}

// A player with enough experience gets neither count-down nor listeners. Otherwise the idle
// listeners are added now or, if the newer tutorials are still open, by OnNewerTutorialsEnd.
void MainTaskButton::TryStartCountDownToShowFinger() {
    if (DontNeedToShowSoftTutorial()) return;
    if (NewerTutorialsPassed()) {
        StartCountDownToShowFinger();
        ListenForIdle();
        return;
    }
    EventMgr::Instance().tutorialTotalEnd.AddListener(
        PlainEvent::Listener::Method(this, &MainTaskButton::OnNewerTutorialsEnd));
}

// Unsubscribes itself first so that it runs once, then shows the finger at once, without the 15 s
// wait that later appearances have.
void MainTaskButton::OnNewerTutorialsEnd() {
    EventMgr::Instance().tutorialTotalEnd.RemoveListener(
        PlainEvent::Listener::Method(this, &MainTaskButton::OnNewerTutorialsEnd));
    ShowFinger();
    ListenForIdle();
}

// `listening` keeps the handlers from being added a second time, which could make one window event
// run them twice.
void MainTaskButton::ListenForIdle() {
    if (listening) return;
    listening = true;
    if (WindowMgr* windows = WindowMgr::instance) {
        windows->windowOpenEvent.AddListener(GameObjEvent::Listener::Method(this, &MainTaskButton::OnWindowShow));
        windows->windowCloseEvent.AddListener(GameObjEvent::Listener::Method(this, &MainTaskButton::OnWindowRemove));
    }
    EventMgr& events = EventMgr::Instance();
    events.tutorialStart.AddListener(PlainEvent::Listener::Method(this, &MainTaskButton::StopFinger));
    events.tutorialEnd.AddListener(PlainEvent::Listener::Method(this, &MainTaskButton::StartCountDownToShowFinger));
}

// A pending count-down is left running, so two windows closing one after the other don't start two
// timers. The experience is checked again here, because the player may have reached the limit
// since Start.
void MainTaskButton::StartCountDownToShowFinger() {
    if (DontNeedToShowSoftTutorial() || _timer || !TimeMgr::instance) return;
    LogUtil::Log("计时来展示手指");
    eng::Ref<MainTaskButton> self(this);
    _timer = TimeMgr::instance->DelayDoByTimer(kFingerDelay, [self] {
        if (MainTaskButton* button = self.Get()) button->ShowFinger();
    }, nullptr);
}

// Clearing `_timer` marks the count-down as over; otherwise StartCountDownToShowFinger would turn
// away each later request.
void MainTaskButton::ShowFinger() {
    if (auto* f = finger.Get()) f->SetActive(true);
    _timer.reset();
}

// Stops a pending count-down at once: one ending in the next moments must not show the finger over a window.
void MainTaskButton::StopFinger() {
    // The timer has to be handed to TimeMgr before the reset, which empties the pointer.
    if (_timer && TimeMgr::instance) TimeMgr::instance->RemoveCountDownTimer(_timer.get());
    _timer.reset();
    if (auto* f = finger.Get()) f->SetActive(false);
}

void MainTaskButton::OnWindowShow(eng::GameObject*) {
    StopFinger();
}

// The wait starts over with the full delay: a window opened after 10 s and then closed means
// another 15 s, not the remaining 5.
void MainTaskButton::OnWindowRemove(eng::GameObject*) {
    if (NewerTutorialsPassed()) StartCountDownToShowFinger();
}

}  // namespace game
