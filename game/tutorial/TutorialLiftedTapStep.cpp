/*
 * Lifts an object, shows a word and, on the next tap, restores the object before running the
 * follow-up, so that the follow-up can lift something else.
 */
#include "game/tutorial/TutorialLiftedTapStep.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/tutorial/TutorialCtrlBase.h"
#include "game/tutorial/TutorialMgr.h"

namespace game {

void LiftedTapStep(TutorialCtrlBase& owner, eng::GameObject& target, const std::string& word, eng::Vector2 wordPos,
                   std::function<void(eng::GameObject*)> then) {
    TutorialMgr* mgr = TutorialMgr::instance;
    // Without a manager there is no overlay: nothing is shown and `then` never runs.
    if (!mgr) return;
    TutorialOverlay& overlay = mgr->Overlay();
    overlay.HighLightUi(&target, true);
    eng::Ref<TutorialCtrlBase> self(&owner);
    eng::Ref<eng::GameObject> lifted(&target);
    overlay.CommonShowWordAndClick(word, wordPos, [self, lifted, then] {
        if (!self.Get()) return;
        eng::GameObject* back = lifted.Get();
        if (back && TutorialMgr::instance) TutorialMgr::instance->Overlay().ResumeHighLightUi(back);
        if (then) then(back);
    }, 0.7f, true);
}

}  // namespace game
