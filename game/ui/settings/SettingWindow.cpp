/*
 * Runs the settings window: it fills the labels once, binds the buttons, and opens the
 * sub-windows. The switches hold no setting themselves; AudioMgr does, and RefreshSwitches copies
 * its state to them after each change. For language, customer service and redemption the window
 * hides first, and the sub-window calls Show on its way out. The reset confirmation opens over it
 * without hiding it.
 */
#include "game/ui/settings/SettingWindow.h"

#include "engine/device/Clipboard.h"
#include "game/core/audio/AudioMgr.h"
#include "game/core/util/StrUtil.h"
#include "game/core/windows/WindowMgr.h"
#include "game/core/windows/WindowPrefabKeyEnum.h"
#include "game/services/SdkMgr.h"
#include "game/state/handlers/UserDataHandler.h"
#include "game/ui/settings/CustomerServiceWindow.h"
#include "game/ui/settings/GameDataResetConfirmWindow.h"
#include "game/ui/settings/LanguageSettingWindow.h"
#include "game/ui/settings/RedemptionCodeWindow.h"

namespace game {
namespace {

// Lets BindEvent list its buttons without a null check for each; a missing one is skipped.
void Bind(const eng::Ref<eng::Button>& button, eng::Delegate<> action) {
    if (eng::Button* b = button.Get()) b->onClick.AddListener(std::move(action));
}

// Opens a sub-window of the settings at once on the first layer; its Init gets the settings window.
template <class T>
void OpenSubWindow(const char* key, SettingWindow* settings) {
    if (!WindowMgr::instance) return;
    // The window arrives later, so the callback holds a Ref instead of the raw pointer: if the
    // settings are gone by then, Init gets null and the sub-window has nothing to show again.
    eng::Ref<SettingWindow> owner(settings);
    WindowMgr::instance->ShowAsync<T>(key, [owner](T* window) {
        if (window) window->Init(owner.Get());
    });
}

}  // namespace

void SettingWindow::Start() {
    Init();
    // Bound here and not in Init or Show, so coming back from a sub-window does not add the
    // listeners a second time.
    BindEvent();
}

void SettingWindow::Init() {
    // Show calls Init too, possibly before Start; whichever comes first fills the window.
    if (_hasInit) return;
    _hasInit = true;
    if (auto* text = userIdText.Get()) text->SetText(UserDataHandler::Instance().GetUserId());
    RefreshSwitches();
    // The label's own text is the template and is overwritten by the result, so this has to run
    // just once.
    if (auto* text = versionText.Get()) text->SetText(StrUtil::ReplacePlaceHolder(text->text, ""));
    // The button is hidden when the SDK has no user centre.
    if (auto* button = userCenterBtn.Get()) button->gameObject().SetActive(SdkMgr::Instance().HasUserCenter());
}

void SettingWindow::Show() {
    // Sub-windows call this from their OnDestroy, so it can run many times in the window's life.
    gameObject().SetActive(true);
    Init();
}

void SettingWindow::Hide() {
    gameObject().SetActive(false);
}

void SettingWindow::BindEvent() {
    Bind(userIdCopyBtn, eng::Delegate<>::Method(this, &SettingWindow::OnCopyUserId));
    if (auto* music = musicBtn.Get()) music->onClick.AddListener(PlainEvent::Listener::Method(this, &SettingWindow::OnMusic));
    if (auto* sound = soundEffectBtn.Get())
        sound->onClick.AddListener(PlainEvent::Listener::Method(this, &SettingWindow::OnSoundEffect));
    Bind(setLanguageBtn, eng::Delegate<>::Method(this, &SettingWindow::OnSetLanguage));
    Bind(customerServiceBtn, eng::Delegate<>::Method(this, &SettingWindow::OnCustomerService));
    Bind(redemptionBtn, eng::Delegate<>::Method(this, &SettingWindow::OnRedemption));
    Bind(resetDataBtn, eng::Delegate<>::Method(this, &SettingWindow::OnResetData));
    Bind(userCenterBtn, eng::Delegate<>::Method(this, &SettingWindow::OnUserCenter));
    Bind(closeBtn, eng::Delegate<>::Method(static_cast<WindowBase*>(this), &WindowBase::CloseWindow));
}

void SettingWindow::RefreshSwitches() {
    AudioMgr* audio = AudioMgr::Instance();
    // Without an AudioMgr both switches show as on.
    if (auto* music = musicBtn.Get()) music->Switch(audio ? audio->isBgmOn() : true);
    if (auto* sound = soundEffectBtn.Get()) sound->Switch(audio ? audio->isAudioEffectOn() : true);
}

void SettingWindow::OnCopyUserId() {
    if (auto* text = userIdText.Get()) eng::Clipboard::SetText(text->text);
    if (WindowMgr::instance) WindowMgr::instance->ShowToastByKey("showToast_CopySuccess");
}

void SettingWindow::OnMusic() {
    // SwitchBgm takes no target state, so the new one is read back from AudioMgr instead of being
    // guessed from the knob.
    if (AudioMgr* audio = AudioMgr::Instance()) audio->SwitchBgm();
    RefreshSwitches();
}

void SettingWindow::OnSoundEffect() {
    if (AudioMgr* audio = AudioMgr::Instance()) audio->SwitchSoundEffect();
    RefreshSwitches();
}

void SettingWindow::OnSetLanguage() {
    // Hidden before the sub-window is requested, so the two are not on screen together while it
    // loads.
    Hide();
    OpenSubWindow<LanguageSettingWindow>(WindowPrefabKeyEnum::languageSettingWindow, this);
}

void SettingWindow::OnCustomerService() {
    Hide();
    OpenSubWindow<CustomerServiceWindow>(WindowPrefabKeyEnum::customerServiceWindow, this);
}

void SettingWindow::OnRedemption() {
    Hide();
    OpenSubWindow<RedemptionCodeWindow>(WindowPrefabKeyEnum::redemptionCodeWindow, this);
}

void SettingWindow::OnResetData() {
    if (!WindowMgr::instance) return;
    // Not opened through OpenSubWindow: this window is no SettingSubWindow and would not show the
    // settings again, so they stay visible beneath it.
    WindowMgr::instance->ShowAsync<GameDataResetConfirmWindow>(
        WindowPrefabKeyEnum::gameDataResetConfirmWindow, [](GameDataResetConfirmWindow* window) {
            if (window) window->Init();
        });
}

void SettingWindow::OnUserCenter() {
    SdkMgr& sdk = SdkMgr::Instance();
    if (sdk.HasUserCenter()) sdk.ShowUserCenter();
}

}  // namespace game
