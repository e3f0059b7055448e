/*
 * Gives the feature seams a do-nothing implementation, so tutorial code can call through an
 * interface without asking first whether the feature is present. Calls come in two kinds: those
 * defined in the source file log an error before they answer, while those with a body here answer
 * silently. The classes add no fields of their own, so a set or pause call changes nothing and its
 * resume counterpart has nothing to undo.
 */
#pragma once
#include "game/tutorial/seams/ITutorialBeltLineUp.h"
#include "game/tutorial/seams/ITutorialMaterialGather.h"
#include "game/tutorial/seams/ITutorialOrders.h"
#include "game/tutorial/seams/ITutorialQuickUpgrade.h"
#include "game/tutorial/seams/ITutorialRightBottomButtons.h"
#include "game/tutorial/seams/ITutorialTreasureHunt.h"

namespace game {

// Until a feature is wired: nothing to point at and nothing done, each call named in the log. A tutorial whose
// feature is not wired is not offered, so these only answer stray calls.
class TutorialRightBottomButtonsUnwired : public ITutorialRightBottomButtons {
public:
    void ShowBtnGroupForTutorial(Action) override;
    eng::Button* GetBtnForTutorial(TutorialRightBottomButton) override;
};

// Only Office logs here. The window test answers false, so code that asks it before using the item
// or button getters does not reach their null results.
class TutorialOrdersUnwired : public ITutorialOrders {
public:
    eng::GameObject* Office() override;
    PlainEvent* OfficeClickEvent() override { return nullptr; }
    void SetOfficeLockedLookLayer(const std::string&) override {}
    void ResumeOfficeLockedLookLayer() override {}
    void SetOfficeLayer(const std::string&) override {}
    void ResumeOfficeLayer() override {}
    void UnLockAndViewEffect() override {}
    bool IsOrderWindow(eng::GameObject&) override { return false; }
    eng::GameObject* GetRandomOrderItem(eng::GameObject&) override { return nullptr; }
    void SelectOrderItem(eng::GameObject&) override {}
    eng::GameObject* Particulars(eng::GameObject&) override { return nullptr; }
    eng::Button* ExitBtn(eng::GameObject&) override { return nullptr; }
};

class TutorialMaterialGatherUnwired : public ITutorialMaterialGather {
public:
    eng::GameObject* Site() override;
    PlainEvent* SiteClickEvent() override { return nullptr; }
    void ClickSite() override {}
    void SetSiteLockedLookLayer(const std::string&) override {}
    void ResumeSiteLockedLookLayer() override {}
    bool IsGatherWindow(eng::GameObject&) override { return false; }
    eng::GameObject* MaterialBoard(eng::GameObject&) override { return nullptr; }
    eng::GameObject* MaterialList(eng::GameObject&) override { return nullptr; }
    // The empty entry is a value, not a pointer, so a caller has to look inside it to see that
    // nothing was found.
    TutorialMaterialEntry FirstMaterialEntry(eng::GameObject&) override { return {}; }
    eng::Button* FreeQuickBtn(eng::GameObject&) override { return nullptr; }
    eng::Button* GainBtn(eng::GameObject&) override { return nullptr; }
};

class TutorialBeltLineUpUnwired : public ITutorialBeltLineUp {
public:
    int GetMaxLineUpPeopleNum() override;
    // Zero like the maximum above, so a loop that fills the queue from the current count up to the
    // maximum makes no pass.
    int GetLinUpPeopleNum() override { return 0; }
    TutorialMockGuest AddMockGuestAtSlot(int) override { return {}; }
    void RemoveMockGuest(const TutorialMockGuest&) override {}
    void PauseBeltForTutorial() override {}
    void ResumeBeltForTutorial() override {}
    void HighLightAllGuestInQueue() override {}
    void ResumeAllGuestInQueueHighLight() override {}
};

class TutorialQuickUpgradeUnwired : public ITutorialQuickUpgrade {
public:
    void ShowQuickUpgradeBtn() override {}
    TutorialTapTarget QuickUpgradeBtn() override;
    TutorialTapTarget SkiLowBuildingRow() override { return {}; }
    eng::Button* RowUpgradeButton(eng::GameObject&) override { return nullptr; }
    void ClickRow(eng::GameObject&) override {}
    bool IsRingOpen() override { return false; }
    TutorialTapTarget BeltSpeedRingButton() override { return {}; }
};

class TutorialTreasureHuntUnwired : public ITutorialTreasureHunt {
public:
    bool IsGoTreasureHuntWindow(eng::GameObject&) override { return false; }
    // The callback is not run; the null button is the whole answer.
    eng::Button* ShowFreeStartForTutorial(eng::GameObject&, Action) override;
    void InitGameWindow(eng::GameObject&) override {}
    bool IsLoseWindow(eng::GameObject&) override { return false; }
    // Unlike the free start, this one leaves no line in the log, and its callback is dropped too.
    eng::Button* ShowFreeReviveForTutorial(eng::GameObject&, Action) override { return nullptr; }
    bool IsAwardOverviewWindow(eng::GameObject&) override { return false; }
};

}  // namespace game
