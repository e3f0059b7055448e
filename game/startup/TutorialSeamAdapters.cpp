#include "game/startup/TutorialSeamAdapters.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "game/core/util/LogUtil.h"
#include "game/services/AnalysisMgr.h"
#include "game/services/SdkMgr.h"
#include "game/services/TutorialAnalysisKeyEnum.h"
#include "game/tutorial/seams/TutorialSeams.h"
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

}  // namespace

void WireTutorialSeams() {
    TutorialSeams::InstallReports(std::make_shared<TutorialReports>());
    TutorialSeams::InstallMainPage(std::make_shared<TutorialMainPage>());
}

}  // namespace game
