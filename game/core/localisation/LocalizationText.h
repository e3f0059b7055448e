#pragma once
#include <functional>
#include <string>
#include <vector>

namespace game {

// The text an interface item shows for a localisation key, redone on a language change. A plain object until the
// UI text component carries it: `text` is what the item shows.
class LocalizationText {
public:
    using TextSetter = std::function<void(const std::string& text)>;
    using RebuildHandler = std::function<void(const TextSetter& setText)>;

    // The key's text in the current language, without the line-break rule.
    std::string GetCurDisplayText() const;
    void SetByKey(const std::string& key1);
    void SetByKeyReplaceStr(const std::string& key1, const std::string& beforeReplace, const std::string& afterReplace);
    // Fills {0}..{n} once; the key stays, so a language change shows the bare text again.
    void ReplaceSetText(const std::vector<std::string>& values);
    // The handler builds the text (with numbers, say) and hands it to the setter, now and on every language change.
    void SetByAction(RebuildHandler rebuildHandler);
    void ResetText();

    const std::string& Text() const { return text; }
    const std::string& LocalizationKey() const { return localizationKey; }

private:
    std::string localizationKey;
    RebuildHandler specialRebuildHandler;
    std::string text;
};

}  // namespace game
