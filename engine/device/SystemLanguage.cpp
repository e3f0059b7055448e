/*
 * Finds the user's locale and turns it into an English language name. The environment is asked
 * first and SDL second; the resulting tag is lowercased and split into subtags, the first of which
 * selects the language. Chinese is handled apart, because its script or region decides the name.
 */
#include "engine/device/SystemLanguage.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <vector>

namespace eng {
namespace {

// Keys must be lowercase to match what Subtags produces. Older codes share a name with their
// successors, as "iw" does with "he", and several codes may lead to one name.
const std::map<std::string, std::string>& LanguageNames() {
    static const std::map<std::string, std::string> names = {
        {"af", "Afrikaans"},     {"ar", "Arabic"},        {"eu", "Basque"},        {"be", "Belarusian"},
        {"bg", "Bulgarian"},     {"ca", "Catalan"},       {"cs", "Czech"},         {"da", "Danish"},
        {"nl", "Dutch"},         {"en", "English"},       {"et", "Estonian"},      {"fo", "Faroese"},
        {"fi", "Finnish"},       {"fr", "French"},        {"de", "German"},        {"el", "Greek"},
        {"he", "Hebrew"},        {"iw", "Hebrew"},        {"hu", "Hungarian"},     {"is", "Icelandic"},
        {"id", "Indonesian"},    {"in", "Indonesian"},    {"it", "Italian"},       {"ja", "Japanese"},
        {"ko", "Korean"},        {"lv", "Latvian"},       {"lt", "Lithuanian"},    {"nb", "Norwegian"},
        {"nn", "Norwegian"},     {"no", "Norwegian"},     {"pl", "Polish"},        {"pt", "Portuguese"},
        {"ro", "Romanian"},      {"ru", "Russian"},       {"sh", "SerboCroatian"}, {"sr", "SerboCroatian"},
        {"hr", "SerboCroatian"}, {"bs", "SerboCroatian"}, {"sk", "Slovak"},        {"sl", "Slovenian"},
        {"es", "Spanish"},       {"sv", "Swedish"},       {"th", "Thai"},          {"tr", "Turkish"},
        {"uk", "Ukrainian"},     {"vi", "Vietnamese"},    {"hi", "Hindi"},
    };
    return names;
}

std::string Lower(std::string s) {
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// "zh_TW.UTF-8@x" -> {"zh", "tw"}; "zh-Hant-HK" -> {"zh", "hant", "hk"}.
std::vector<std::string> Subtags(const std::string& locale) {
    std::string tag = Lower(locale.substr(0, locale.find_first_of(".@")));
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= tag.size()) {
        size_t end = tag.find_first_of("_-", start);
        if (end == std::string::npos) end = tag.size();
        // Empty pieces are dropped, so "en__US" gives "en" and "us", and an empty locale gives an
        // empty list.
        if (end > start) parts.push_back(tag.substr(start, end - start));
        // Steps past the separator. At the last piece end equals the size, so start becomes one
        // more than the size and the loop finishes.
        start = end + 1;
    }
    return parts;
}

std::string ChineseVariant(const std::vector<std::string>& subtags) {
    // Starts after the language itself. The first telling subtag wins, so "zh-Hans-HK" is
    // simplified although "hk" alone would mean traditional.
    for (size_t i = 1; i < subtags.size(); ++i) {
        const std::string& s = subtags[i];
        if (s == "hans" || s == "cn" || s == "sg" || s == "my") return "ChineseSimplified";
        if (s == "hant" || s == "tw" || s == "hk" || s == "mo") return "ChineseTraditional";
    }
    return "Chinese";
}

std::string FromSdl() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return {};
    std::string tag;
    // SDL ends its list with an entry whose language is null, so this check also covers an empty
    // list.
    if (locales[0].language) {
        tag = locales[0].language;
        if (locales[0].country) tag += std::string("_") + locales[0].country;
    }
    // One call releases the whole list with its strings, which is why the tag is copied out
    // beforehand.
    SDL_free(locales);
    return tag;
}

// The message-language order of POSIX and gettext; LANGUAGE holds a priority list "zh_TW:zh:en".
std::string FromEnvironment() {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // A variable set to nothing counts as unset and the next is tried. Only the first entry of
        // a priority list is used, so "zh_TW:zh:en" gives "zh_TW".
        if (value && *value) return std::string(value).substr(0, std::string(value).find(':'));
    }
    return {};
}

}  // namespace

std::string SystemLanguage::FromLocale(const std::string& locale) {
    std::vector<std::string> subtags = Subtags(locale);
    // Reached for an empty locale or one with nothing before its encoding, such as ".UTF-8".
    if (subtags.empty()) return "Unknown";
    if (subtags[0] == "zh") return ChineseVariant(subtags);
    auto it = LanguageNames().find(subtags[0]);
    // Locales that name no language, such as "C" or "POSIX", miss the table and end up here too.
    return it == LanguageNames().end() ? "Unknown" : it->second;
}

std::string SystemLanguage::Name() {
    // SDL on Linux reads LANG and LANGUAGE only, so an LC_ALL override would be missed: it comes second.
    std::string locale = FromEnvironment();
    if (locale.empty()) locale = FromSdl();
    return FromLocale(locale);
}

}  // namespace eng
