/*
 * Stands in for four interfaces of the bad-behaviour tutorial with one stateless class. Calls that
 * would create or fetch something log an error, while the follow-up calls on such objects do
 * nothing and return null, false or a zero value without logging. Two of the bases declare the
 * same callback type, so the class picks one alias for its own signatures. The specializations at
 * the end map each interface to this class.
 */
#pragma once
#include "game/tutorial/seams/ITutorialMailBox.h"
#include "game/tutorial/seams/ITutorialMisbehaviour.h"
#include "game/tutorial/seams/ITutorialPraiseBar.h"
#include "game/tutorial/seams/ITutorialPraiseText.h"
#include "game/tutorial/seams/TutorialSeams.h"

namespace game {

// Until the bad-behaviour tutorial's neighbours are wired: no guest, no marker, no bubble, no popup, each call
// named in the log. The tutorial is not offered then, so these only answer stray calls.
class TutorialBadBehaviourUnwired : public ITutorialMisbehaviour,
                                    public ITutorialPraiseText,
                                    public ITutorialPraiseBar,
                                    public ITutorialMailBox {
public:
    using ObjDone = ITutorialMisbehaviour::ObjDone;

    // Guests.
    eng::GameObject* GenOneGuestForBadBehaviourTutorial() override;
    // Agrees with CompleteEventForTutorial, which returns null for a guest that is not on its fall
    // step.
    bool IsOnFallStep(eng::GameObject&) override { return false; }
    void GetBadBehaviourObj(eng::GameObject&, ObjDone cb) override;
    void PauseForTutorial(eng::GameObject&) override {}
    void ResumeForTutorial(eng::GameObject&) override {}
    void TrySetEffectSortingOrderForTutorial(eng::GameObject&) override {}
    // A default vector, which a caller cannot tell from a real position, so it does not show
    // whether a guest exists.
    eng::Vector3 GetObjPos(eng::GameObject&) override { return {}; }
    void SetSortingLayerForTutorial(eng::GameObject&, const std::string&) override {}
    void SetParentToOrigin(eng::GameObject&) override {}
    PlainEvent* CompleteEventForTutorial(eng::GameObject&) override { return nullptr; }
    void CompleteTutorial(eng::GameObject&) override {}
    void ShowBubbleForBadBehaviour(eng::GameObject&, const std::string&, ObjDone complete) override;
    void SetBubbleSortingLayer(eng::GameObject&, const std::string&) override {}
    void RemoveBubble(eng::GameObject&) override {}
    void CreateFakeBadExclamationMarks(ObjDone complete) override;
    // Praise text.
    void PlayReducePraiseValueTextEffect(eng::Vector3, ObjDone complete) override;
    void PlayOnceTextEffectForTutorial(eng::GameObject&, float, const std::string&) override {}
    void Complete(eng::GameObject&) override {}
    // Main page.
    eng::GameObject* OccupyExclamationMarkPos() override;
    // Nothing to undo, since OccupyExclamationMarkPos reserves no slot here.
    void ClearExclamationMarkPos() override {}
    void ClickExclamationMarkForTutorial() override;
    eng::GameObject* PraiseBar() override;
    eng::Button* PraiseBarButton() override { return nullptr; }
    // Null reads as "no popup open", so a caller that checks it has no dialog to pass to the three
    // calls below.
    eng::GameObject* ProfitDialog() override { return nullptr; }
    eng::GameObject* TotalProfitValueText(eng::GameObject&) override { return nullptr; }
    eng::Button* ProfitDialogCloseMask(eng::GameObject&) override { return nullptr; }
    void CloseProfitDialog(eng::GameObject&) override {}
    // Mailbox.
    void RefreshByTutorial() override;
    eng::GameObject* MailBox() override;
    eng::GameObject* ProgressBarImg() override { return nullptr; }
    void ClickMailBox() override {}
    void SetSortingLayerToOriginForTutorial() override {}
    // False for every window, so no opened window is taken for the praise congratulation.
    bool IsCongratulateGainPraiseWindow(eng::GameObject&) override { return false; }
};

// One specialization per interface, because the trait is looked up by interface type and does not
// follow inheritance. Each must be visible before the trait is first used for its interface.
template <>
struct TutorialUnwiredDefault<ITutorialMisbehaviour> {
    using type = TutorialBadBehaviourUnwired;
};
template <>
struct TutorialUnwiredDefault<ITutorialPraiseText> {
    using type = TutorialBadBehaviourUnwired;
};
template <>
struct TutorialUnwiredDefault<ITutorialPraiseBar> {
    using type = TutorialBadBehaviourUnwired;
};
template <>
struct TutorialUnwiredDefault<ITutorialMailBox> {
    using type = TutorialBadBehaviourUnwired;
};

}  // namespace game
