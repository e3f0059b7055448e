#pragma once
#include <string>

#include "game/core/localisation/LanguageEnum.h"
#include "game/ui/settings/SettingSubWindow.h"

namespace game {

// The language choice: the current language's button is red, the other blue. Choosing the other language stores
// it, switches the texts, and quits the game 2 s later so that everything starts again in the new language.
class LanguageSettingWindow : public SettingSubWindow {
public:
    static constexpr float kQuitDelay = 2.0f;

    eng::Ref<eng::Button> englishBtn;
    eng::Ref<eng::Button> simpleChineseBtn;

    template <class V>
    void Reflect(V& v) {
        SettingSubWindow::Reflect(v);
        v("englishBtn", englishBtn);
        v("simpleChineseBtn", simpleChineseBtn);
    }

    void Init(SettingWindow* settingWindow) override;

private:
    void UpdateShow();
    void OnEnglish() { Choose(LanguageEnum::en, "Please restart the game to make sure the language setting takes effect!"); }
    void OnSimpleChinese() { Choose(LanguageEnum::cn, "请重新启动游戏，以确保语言设置生效!"); }
    void Choose(LanguageEnum language, const std::string& toast);
};

}  // namespace game
