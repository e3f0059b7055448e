#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/TemplateInstantiator.h"
#include "engine/ui/ClickEvent.h"
#include "game/core/events/EventTypes.h"
#include "game/core/util/SceneInstance.h"
#include "game/core/util/parkObjIdEnum.h"
#include "game/tutorial/TutorialOverlay.h"

namespace game {

class TutorialCtrlBase;

// Runs every tutorial: the first-start chain entered by the start-up queue, the feature tutorials started by
// experience and unlock triggers through the main-page queue, one at a time. Tutorials draw with the overlay.
class TutorialMgr : public SceneInstance<TutorialMgr> {
public:
    using Action = std::function<void()>;

    eng::Ref<TutorialOverlay> overlay;
    // True from the start of a tutorial to its completion.
    bool isInHardTutorial = false;
    std::vector<std::string> tutorialKeyList = {"Newer1", "Newer2", "Newer3", "Newer4"};

    template <class V>
    void Reflect(V& v) {
        v("overlay", overlay);
    }

    // Subscribes the triggers for the whole run.
    void Init();

    // Remembers `complete`, starts the first unpassed link of the chain (true); with all four passed runs
    // `complete` at once (false).
    bool TryStartNewerTutorial(Action complete);
    // Starts the treasure-hunt tutorial with the continuation when it is due; otherwise runs the continuation.
    void TryContinueTutorial(Action continueTutorialComplete);
    // Starts the key's tutorial at once, or after the running one when one runs. A key whose tutorial cannot run in
    // this build logs that it is due and runs `obj`.
    void StartTutorial(const std::string& key, Action obj);
    // A new controller for the key on this object; null for a key without one.
    TutorialCtrlBase* GetTutorialCtrlByKey(const std::string& key);
    // From the controller's completion: records the key and ends the hard tutorial.
    void TutorialComplete(TutorialCtrlBase& tutorial);
    // From a controller that cannot go on: ends the hard tutorial without recording the key.
    void TutorialAbandoned(TutorialCtrlBase& tutorial);
    // From a controller after its release of the main page: a start that waited behind it goes now.
    void StartWaitingTutorial();
    // From a first-start controller after its completion: the next link, or the start-up continuation.
    void CompleteNewerTutorial(TutorialCtrlBase& ctrlBase);
    bool CheckHasAllNewerTutorialPassed() const;

    bool ShouldShowBadBehaviourSortTutorial() const;
    // Points the overlay finger at the exclamation mark until it is tapped or hidden.
    void TryShowSoftTutorialOnBadBehaviour(eng::GameObject& mark, eng::ClickEvent& markTap, PlainEvent& markHide);

    // A shown copy of the overlay finger under this object, with a new `FingerT` on it; the caller owns the copy.
    template <class FingerT>
    FingerT* ShowMainTaskFinger() {
        TutorialOverlay* parts = overlay.Get();
        eng::GameObject* original = parts ? parts->finger.Get() : nullptr;
        if (!original) return nullptr;
        eng::GameObject* copy = eng::TemplateInstantiator::Instantiate(*original, &transform());
        copy->SetActive(true);
        return copy->AddComponent<FingerT>();
    }

    TutorialOverlay& Overlay();

private:
    void EndRunning(TutorialCtrlBase& tutorial);
    void QueueTutorial(const std::string& key);
    void OnExpChange();
    void TryShowTutorialWhenFirstBadBehaviour();
    void TryShowQuickUpgradeTutorial();
    void TryAirPlaneTutorial();
    void TryEvaluationTutorial();
    void OnMaterialSystemUnlock();
    void OnOrderSystemUnlock();
    void OnTreasureHuntUnlock();
    void OnZoneUnlock(parkObjIdEnum parkObjId);
    void OnSnowSculptureUnlock();
    void OnHotSellUnlock();
    void OnFirstSchoolBus();
    // Queues the key once per run when it is not passed and experience reaches `needExp`.
    void TryQueueOnExp(const char* key, int needExp, bool& once);

    struct WaitingStart {
        std::string key;
        Action obj;
    };

    Action _complete;
    eng::Ref<TutorialCtrlBase> running_;
    std::vector<WaitingStart> waiting_;
    // The soft hint's hooks on the exclamation mark, alive while they may fire.
    std::shared_ptr<void> softHintHooks_;
    bool _hasStartBadBehaviourTutorial = false;
    bool _hasStartSkiLowBeltBehaviourAction = false;
    bool _hasStartAirPlaneTutorial = false;
    bool _hasStartMaterialGatherAction = false;
    bool _hasStartOrderTutorial = false;
    bool _hasStartEvaluationTutorial = false;
};

}  // namespace game
