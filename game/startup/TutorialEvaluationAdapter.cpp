/*
 * Finds the rating badge on the top bar and the parts of the rating window that the tutorial
 * points at. The badge comes from the top bar singleton, while window parts are looked up in the
 * window passed in.
 */
#include "game/startup/TutorialEvaluationAdapter.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "game/tutorial/seams/TutorialEvaluationUnwired.h"
#include "game/tutorial/seams/TutorialSeams.h"
#include "game/ui/TopBar.h"
#include "game/ui/upgrade/EvaluationSystemWindow.h"

namespace game {
namespace {

class TutorialEvaluationAdapter : public ITutorialEvaluation {
public:
    // Null means there is no top bar or its button reference is unset.
    eng::Button* EvaluationBadge() override {
        return TopBar::instance ? TopBar::instance->evaluationMessageBarBtn.Get() : nullptr;
    }
    // Recognises the window by its component, so other windows give false.
    bool IsEvaluationWindow(eng::GameObject& window) override {
        return window.GetComponent<EvaluationSystemWindow>();
    }
    eng::GameObject* CurLevelContainer(eng::GameObject& window) override {
        auto* rating = window.GetComponent<EvaluationSystemWindow>();
        return rating ? rating->curLevelContainer.Get() : nullptr;
    }
    eng::GameObject* NextLevelContainer(eng::GameObject& window) override {
        auto* rating = window.GetComponent<EvaluationSystemWindow>();
        return rating ? rating->nextLevelContainer.Get() : nullptr;
    }
    // Null can mean a foreign window as well as an unset button, so IsEvaluationWindow is needed
    // to tell them apart.
    eng::Button* CanJoinButton(eng::GameObject& window) override {
        auto* rating = window.GetComponent<EvaluationSystemWindow>();
        return rating ? rating->canJoinBtn.Get() : nullptr;
    }
};

}  // namespace

void WireTutorialEvaluationAdapter() {
    TutorialSeams::Install<ITutorialEvaluation>(std::make_shared<TutorialEvaluationAdapter>());
}

}  // namespace game
