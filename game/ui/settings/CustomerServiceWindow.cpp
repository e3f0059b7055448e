/*
 * Sends the typed feedback through AnalysisMgr when the button is tapped and answers with a toast
 * either way.
 */
#include "game/ui/settings/CustomerServiceWindow.h"

#include <exception>

#include "game/core/util/LogUtil.h"
#include "game/core/windows/WindowMgr.h"
#include "game/services/AnalysisMgr.h"

namespace game {

void CustomerServiceWindow::Init(SettingWindow* settingWindow) {
    // The base call stores the settings window, which is shown again when this one is destroyed.
    SettingSubWindow::Init(settingWindow);
    if (eng::Button* b = summitBtn.Get())
        b->onClick.AddListener(eng::Delegate<>::Method(this, &CustomerServiceWindow::OnSummit));
}

void CustomerServiceWindow::OnSummit() {
    eng::InputField* field = inputField.Get();
    const std::string text = field ? field->text() : std::string();
    try {
        // Returning without a std::exception counts as sent; there is no result to check.
        AnalysisMgr::Instance().FeedBack(text);
    } catch (const std::exception& e) {
        LogUtil::LogWarn(std::string("feedback not sent: ") + e.what());
        if (WindowMgr::instance) WindowMgr::instance->ShowToastByKey("showToast_FeedbackFail");
        return;
    }
    if (field) field->SetText("");
    if (WindowMgr::instance) WindowMgr::instance->ShowToast("success!", 1);
}

}  // namespace game
