#pragma once
#include <string>

namespace eng {

// The device language as an English language name: "ChineseSimplified", "ChineseTraditional", "Chinese" (Chinese
// with no script or region), "English", "French", ... and "Unknown" when nothing can be told.
class SystemLanguage {
public:
    // From LANGUAGE, LC_ALL, LC_MESSAGES or LANG, else SDL's preferred locales.
    static std::string Name();
    // One locale tag such as "zh_CN.UTF-8", "zh-Hant-HK", "en_US" or "pt-BR".
    static std::string FromLocale(const std::string& locale);
};

}  // namespace eng
