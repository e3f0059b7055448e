/*
 * Shows which language is in use and lets the player pick the other. Both buttons lead to Choose,
 * which stores the language, recolours the buttons and schedules the quit. The look is derived
 * from LocalizationMgr each time, so this window holds no copy of the choice.
 */
#include "game/ui/settings/LanguageSettingWindow.h"

#include "engine/device/AppControl.h"
#include "engine/ui/Image.h"
#include "game/core/localisation/LocalizationMgr.h"
#include "game/core/time/TimeMgr.h"
#include "game/core/util/CommonClassExtension.h"
#include "game/core/windows/WindowMgr.h"
#include "game/state/handlers/UserDataHandler.h"

namespace game {
namespace {

// A missing button, or one without an Image, is left as it is.
void SetLook(const eng::Ref<eng::Button>& button, bool current) {
    eng::Button* b = button.Get();
    if (!b) return;
    if (auto* image = b->gameObject().GetComponent<eng::Image>())
        CommonClassExtension::SetButtonImage(image, current ? "button_red" : "button_blue");
}

}  // namespace

void LanguageSettingWindow::Init(SettingWindow* settingWindow) {
    SettingSubWindow::Init(settingWindow);
    UpdateShow();
    if (eng::Button* b = englishBtn.Get())
        b->onClick.AddListener(eng::Delegate<>::Method(this, &LanguageSettingWindow::OnEnglish));
    if (eng::Button* b = simpleChineseBtn.Get())
        b->onClick.AddListener(eng::Delegate<>::Method(this, &LanguageSettingWindow::OnSimpleChinese));
}

void LanguageSettingWindow::UpdateShow() {
    const LanguageEnum current = LocalizationMgr::Instance().GetLanguage();
    SetLook(englishBtn, current == LanguageEnum::en);
    SetLook(simpleChineseBtn, current == LanguageEnum::cn);
}

void LanguageSettingWindow::Choose(LanguageEnum language, const std::string& toast) {
    // Tapping the current language must not restart anything: with en in use, the English button
    // returns here, while the Chinese one goes on to the quit.
    if (LocalizationMgr::Instance().GetLanguage() == language) return;
    UserDataHandler::Instance().SetCurLanguage(language);
    if (WindowMgr::instance) WindowMgr::instance->ShowToast(toast, 1);
    UpdateShow();
    // On the clock, not on this window: closing the window does not stop the quit.
    if (TimeMgr::instance) TimeMgr::instance->DelayDo(kQuitDelay, [] { eng::AppControl::RequestQuit(); });
}

}  // namespace game
