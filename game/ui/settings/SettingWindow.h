#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/windows/WindowBase.h"
#include "game/ui/settings/CommonSwitchBtn.h"

namespace game {

// The settings window of the main page: the player's id, the music and sound switches, the language, customer
// service, redemption, the data reset and the publisher's user centre. The language, customer-service and
// redemption windows hide it while they are open and show it again when they go.
class SettingWindow : public WindowBase {
public:
    eng::Ref<eng::Button> closeBtn;
    eng::Ref<eng::Text> userIdText;
    eng::Ref<eng::Button> userIdCopyBtn;
    eng::Ref<eng::Button> redemptionBtn;
    eng::Ref<eng::Button> termsBtn;
    eng::Ref<eng::Button> verifiedBtn;
    eng::Ref<eng::Button> customerServiceBtn;
    eng::Ref<eng::Button> setLanguageBtn;
    eng::Ref<eng::Button> resetDataBtn;
    eng::Ref<eng::Button> userCenterBtn;
    eng::Ref<CommonSwitchBtn> musicBtn;
    eng::Ref<CommonSwitchBtn> soundEffectBtn;
    eng::Ref<eng::Text> versionText;

    template <class V>
    void Reflect(V& v) {
        WindowBase::Reflect(v);
        v("closeBtn", closeBtn);
        v("userIdText", userIdText);
        v("userIdCopyBtn", userIdCopyBtn);
        v("redemptionBtn", redemptionBtn);
        v("termsBtn", termsBtn);
        v("verifiedBtn", verifiedBtn);
        v("customerServiceBtn", customerServiceBtn);
        v("setLanguageBtn", setLanguageBtn);
        v("resetDataBtn", resetDataBtn);
        v("userCenterBtn", userCenterBtn);
        v("musicBtn", musicBtn);
        v("soundEffectBtn", soundEffectBtn);
        v("versionText", versionText);
    }

    void Start() override;
    // Fills the window the first time only.
    void Init();
    void Show();
    void Hide();

private:
    void BindEvent();
    void RefreshSwitches();
    void OnCopyUserId();
    void OnMusic();
    void OnSoundEffect();
    void OnSetLanguage();
    void OnCustomerService();
    void OnRedemption();
    void OnResetData();
    void OnUserCenter();

    bool _hasInit = false;
};

}  // namespace game
