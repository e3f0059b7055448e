/*
 * Checks small platform services: naming the user's language from locale settings, keeping
 * clipboard text, and describing the device. The language and device tests compare against the
 * process environment and uname, and the clipboard test runs both before and after SDL video is
 * started.
 */
#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/utsname.h>

#include <cstdlib>

#include "engine/device/Clipboard.h"
#include "engine/device/DeviceInfo.h"
#include "engine/device/SystemLanguage.h"

namespace {

TEST(SystemLanguage, LocaleTagsMapToLanguageNames) {
    // Case, the separator and any suffix after the dot do not matter. A script outranks the
    // region: zh-Hans-HK is simplified although zh_HK alone is traditional. Tags without a known
    // language give "Unknown".
    const std::pair<const char*, const char*> cases[] = {
        {"zh_CN", "ChineseSimplified"},
        {"zh_CN.UTF-8", "ChineseSimplified"},
        {"zh-Hans-HK", "ChineseSimplified"},
        {"zh_TW", "ChineseTraditional"},
        {"zh_HK.UTF-8", "ChineseTraditional"},
        {"zh-Hant", "ChineseTraditional"},
        {"zh", "Chinese"},
        {"en_US", "English"},
        {"en_US.UTF-8@euro", "English"},
        {"EN-gb", "English"},
        {"pt_BR", "Portuguese"},
        {"ja_JP", "Japanese"},
        {"C", "Unknown"},
        {"", "Unknown"},
        {"xx_YY", "Unknown"},
    };
    for (const auto& [locale, name] : cases) EXPECT_EQ(eng::SystemLanguage::FromLocale(locale), name) << locale;
}

TEST(SystemLanguage, ReadsTheLocaleOfTheEnvironment) {
    // Variables inherited from the shell would override the ones set here, so they are cleared
    // first.
    unsetenv("LANGUAGE");
    unsetenv("LC_MESSAGES");
    setenv("LANG", "en_US.UTF-8", 1);
    setenv("LC_ALL", "zh_TW.UTF-8", 1);
    EXPECT_EQ(eng::SystemLanguage::Name(), "ChineseTraditional");
    unsetenv("LC_ALL");
    setenv("LANG", "zh_CN.UTF-8", 1);
    EXPECT_EQ(eng::SystemLanguage::Name(), "ChineseSimplified");
    // LC_ALL beat LANG above; LANGUAGE beats LANG too, and the first entry of its list decides.
    setenv("LANGUAGE", "en_GB:zh_CN", 1);
    EXPECT_EQ(eng::SystemLanguage::Name(), "English");
}

TEST(Clipboard, KeepsTextHeadlessAndThroughSdlVideo) {
    eng::Clipboard::SetText("12345 雪场");
    EXPECT_EQ(eng::Clipboard::GetText(), "12345 雪场");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    eng::Clipboard::SetText("67890");
    EXPECT_EQ(eng::Clipboard::GetText(), "67890");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST(DeviceInfo, NamesTheSystemAndMachineNotTheHost) {
    utsname uts{};
    ASSERT_EQ(uname(&uts), 0);
    std::string name = eng::DeviceInfo::Name();
    EXPECT_NE(name.find("; "), std::string::npos) << name;
    EXPECT_NE(name, uts.nodename);
    // The host name must not appear as the part after the separator either.
    EXPECT_EQ(name.find(std::string("; ") + uts.nodename), std::string::npos) << name;
}

}  // namespace
