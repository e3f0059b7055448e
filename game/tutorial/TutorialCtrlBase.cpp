#include "game/tutorial/TutorialCtrlBase.h"

#include "engine/core/GameObject.h"
#include "game/core/events/EventMgr.h"
#include "game/core/localisation/LocalizationKeyEnum.h"
#include "game/core/localisation/LocalizationMgr.h"
#include "game/core/time/TimeMgr.h"
#include "game/tutorial/TutorialMgr.h"
#include "game/tutorial/seams/TutorialSeams.h"

namespace game {

void TutorialCtrlBase::StartTutorial(Action) {
    EventMgr::Instance().occupyMainPage.Invoke(&gameObject());
}

void TutorialCtrlBase::Complete() {
    TutorialMgr* mgr = TutorialMgr::instance;
    if (mgr) mgr->TutorialComplete(*this);
    EventMgr::Instance().releaseOccupyMainPage.Invoke(&gameObject());
    if (mgr) mgr->StartWaitingTutorial();
}

void TutorialCtrlBase::LogTutorialEvent(const std::string& name) { TutorialSeams::Reports().LogTutorialEvent(name); }

std::string TutorialCtrlBase::NewerWord(int n) {
    return LocalizationMgr::GetText(std::string(LocalizationKeyEnum::tutorialNewerWord) + std::to_string(n));
}

void TutorialCtrlBase::AddOnceTapHandler(eng::Button& button, Action handler) {
    auto listener = std::make_shared<eng::Delegate<>>();
    eng::Ref<eng::Button> target(&button);
    std::weak_ptr<eng::Delegate<>> weak = listener;
    *listener = eng::Delegate<>::Lambda(this, "onceTap" + std::to_string(++onceTaps_), [target, weak, handler] {
        if (auto self = weak.lock())
            if (eng::Button* b = target.Get()) b->onClick.RemoveListener(*self);
        if (handler) handler();
    });
    onceTapHandlers_.push_back(listener);
    button.onClick.AddListener(*listener);
}

void TutorialCtrlBase::After(float seconds, Action step) {
    TimeMgr* time = TimeMgr::instance;
    if (!time) return;
    eng::Ref<TutorialCtrlBase> self(this);
    time->DelayDo(seconds, [self, step] {
        if (self.Get() && step) step();
    });
}

void TutorialCtrlBase::WhenSettled(eng::GameObject& element, Action then) {
    struct Watch {
        eng::Ref<TutorialCtrlBase> owner;
        eng::Ref<eng::GameObject> element;
        eng::Vector3 last;
        int checks = 0;
        Action then;
    };
    auto watch = std::make_shared<Watch>(Watch{eng::Ref<TutorialCtrlBase>(this), eng::Ref<eng::GameObject>(&element),
                                               element.transform().position(), 0, std::move(then)});
    auto check = std::make_shared<std::function<void()>>();
    *check = [watch, weak = std::weak_ptr<std::function<void()>>(check)] {
        eng::GameObject* go = watch->element.Get();
        if (!watch->owner.Get() || !go) return;
        const eng::Vector3 now = go->transform().position();
        const bool still = (now - watch->last).Magnitude() < 1e-4f;
        watch->last = now;
        if ((still && watch->checks > 0) || ++watch->checks > 15 || !TimeMgr::instance) {
            if (watch->then) watch->then();
            return;
        }
        if (auto again = weak.lock()) TimeMgr::instance->NextFrameDo([again] { (*again)(); });
    };
    watchers_.push_back(check);
    (*check)();
}

TutorialOverlay& TutorialCtrlBase::Overlay() {
    TutorialMgr* mgr = TutorialMgr::instance;
    if (!mgr) throw eng::MissingReference("TutorialMgr.instance");
    return mgr->Overlay();
}

}  // namespace game
