#pragma once
#include "engine/core/Ref.h"
#include "game/tutorial/TutorialCtrlBase.h"
#include "game/tutorial/TutorialKeyEnum.h"

namespace game {

// Introduces the treasure hunt once it unlocks, or again at start-up while it is not passed: the hunt button, a
// free start (which already counts as passed), the rules page and one guided run that ends at its first loss with
// a free revive, or at its award overview. A start-up continuation runs once at the end.
class TutorialTreasureHunt : public TutorialCtrlBase {
public:
    std::string tutorialKey() const override { return TutorialKeyEnum::treasureHunt; }
    void StartTutorial(Action obj) override;
    void Complete() override;
    void OnDestroy() override;

private:
    void Step1();
    void OnGoTreasureHuntWindowOpen(eng::GameObject* go);
    void Step2();
    void EarlyComplete();
    void Step3();
    void OnWindowOpen(eng::GameObject* go);
    void Abort(const std::string& why);
    // Abort for a window that cannot open; `what` says which.
    Action AbortAction(const char* what);
    void StopListening();

    Action continueTutorialComplete;
    eng::Ref<eng::GameObject> goTreasureHuntWindow;
    // Set once the start window has opened, so a later failure of its key is not this tutorial's.
    std::shared_ptr<bool> _windowAnswered = std::make_shared<bool>(false);
    eng::Ref<eng::GameObject> _treasureHuntWindow;
    eng::Ref<eng::GameObject> _treasureHuntTipsPage;
    bool _completed = false;
};

}  // namespace game
