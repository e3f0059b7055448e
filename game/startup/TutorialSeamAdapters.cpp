#include "game/startup/TutorialSeamAdapters.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "game/core/util/LogUtil.h"
#include "game/services/AnalysisMgr.h"
#include "game/services/SdkMgr.h"
#include "game/services/TutorialAnalysisKeyEnum.h"
#include "game/park/camera/InputTargetCamera.h"
#include "game/park/input/InputHandlerMgr.h"
#include "game/tutorial/TutorialTypes.h"
#include "game/tutorial/seams/TutorialSeams.h"
#include "game/ui/upgrade/BottomButtonBar.h"
#include "game/ui/windows/CongratulateUnlockZoneWindow.h"
#include "game/ui/upgrade/DeviceDetailWindow.h"
#include "game/ui/upgrade/UpgradeWindow.h"
#include "game/ui/upgrade/UpgradeWindowDevicePageScrollerItemSubItem.h"
#include "game/ui/GameUI.h"
#include "game/ui/TextAndBottomBoardFitter.h"

namespace game {
namespace {

class TutorialReports : public ITutorialReports {
public:
    void LogTutorialEvent(const std::string& name) override {
        static const TutorialAnalysisKeyEnum all[] = {
#define X(n) TutorialAnalysisKeyEnum::n,
            TUTORIAL_ANALYSIS_KEYS(X)
#undef X
        };
        for (TutorialAnalysisKeyEnum key : all)
            if (TutorialAnalysisKeyName(key) == name) {
                AnalysisMgr::Instance().LogTutorialEvent(key);
                return;
            }
        LogUtil::LogErr("no tutorial analytics event is named " + name);
    }
    void ReportStartTutorial() override { SdkMgr::Instance().VemraSdkReportStartTutorial(); }
    void ReportCompleteTutorial(int tutorialId, const std::string& key) override {
        SdkMgr::Instance().VemraSdkReportCompleteTutorial(tutorialId, key);
    }
    void DebugTag(int i) override { AnalysisMgr::Instance().DebugTag(i); }
    void LogTutorialMascotCantPassEvent() override { AnalysisMgr::Instance().LogTutorialMascotCantPassEvent(); }
    void LogTutorial4Touch() override { AnalysisMgr::Instance().LogTutorial4Touch(); }
};

class TutorialMainPage : public ITutorialMainPage {
public:
    eng::Vector2 WorldToLocalPos(eng::Vector3 worldPos) const override {
        return GameUI::instance ? GameUI::instance->WorldToLocalPos(worldPos) : eng::Vector2{};
    }
    float ScreenHeight() const override { return GameUI::screenSize.y; }
    void FitWordBoard(eng::GameObject& wordContainer) override {
        if (auto* fitter = wordContainer.GetComponent<TextAndBottomBoardFitter>()) fitter->Fit();
    }
};

class TutorialUpgradeWindows : public ITutorialUpgradeWindows {
public:
    eng::Button* UpgradeButton() override {
        return BottomButtonBar::instance ? BottomButtonBar::instance->GetUpgradeBtnForTutorial() : nullptr;
    }
    bool IsUpgradeWindow(eng::GameObject& window) override { return window.GetComponent<UpgradeWindow>(); }
    TutorialDeviceCell FirstDeviceCellAndScroll(eng::GameObject& upgradeWindow, parkObjIdEnum deviceId) override {
        auto* window = upgradeWindow.GetComponent<UpgradeWindow>();
        auto* item = window ? window->GetTargetGroupFirstItemAndScrollForTutorial(deviceId) : nullptr;
        if (!item) return {};
        return {&item->gameObject(), item->showDetailButton.Get(), item->valueText.Get()};
    }
    bool IsDeviceDetailWindow(eng::GameObject& window) override {
        return window.GetComponent<DeviceDetailWindow>();
    }
    eng::Button* DetailUpgradeButton(eng::GameObject& detailWindow) override {
        auto* window = detailWindow.GetComponent<DeviceDetailWindow>();
        return window ? window->upgradeButton.Get() : nullptr;
    }
    eng::Button* GetSelectZoneTagBtnForTutorial(eng::GameObject& upgradeWindow) override {
        auto* window = upgradeWindow.GetComponent<UpgradeWindow>();
        return window ? window->GetSelectZoneTagBtnForTutorial() : nullptr;
    }
    eng::Button* GetUnlockSkiLowZoneBtnForTutorial(eng::GameObject& upgradeWindow) override {
        auto* window = upgradeWindow.GetComponent<UpgradeWindow>();
        return window ? window->GetUnlockSkiLowZoneBtnForTutorial() : nullptr;
    }
    bool IsZoneCongratulationWindow(eng::GameObject& window) override {
        return window.GetComponent<CongratulateUnlockZoneWindow>();
    }
};

class TutorialCamera : public ITutorialCamera {
public:
    void LockCameraMove() override { InputHandlerMgr::LockCameraMove(); }
    void ResumeCameraMove() override { InputHandlerMgr::ResumeCameraMove(); }
    void SetPos(eng::Vector3 pos) override {
        if (InputTargetCamera::instance) InputTargetCamera::instance->SetPos(pos);
    }
};

}  // namespace

void WireTutorialSeams() {
    TutorialSeams::Install<ITutorialReports>(std::make_shared<TutorialReports>());
    TutorialSeams::Install<ITutorialMainPage>(std::make_shared<TutorialMainPage>());
    TutorialSeams::Install<ITutorialUpgradeWindows>(std::make_shared<TutorialUpgradeWindows>());
    TutorialSeams::Install<ITutorialCamera>(std::make_shared<TutorialCamera>());
    OfferReadyTutorials();
}

}  // namespace game
