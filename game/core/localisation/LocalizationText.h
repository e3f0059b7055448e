#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace game {

// Binds the Text of its object (found when a text is shown) to a localisation key and redoes it on every language change.
class LocalizationText : public eng::Component {
public:
    using TextSetter = std::function<void(const std::string& text)>;
    using RebuildHandler = std::function<void(const TextSetter& setText)>;

    // Subscribes to the language change and, with a key, shows its text at once.
    void Awake() override;
    void OnDestroy() override;

    // The key's text in the current language, without the line-break rule.
    std::string GetCurDisplayText() const;
    std::string OriginTextStr() const { return GetCurDisplayText(); }
    void SetByKey(const std::string& key1);
    void SetByKeyReplaceStr(const std::string& key1, const std::string& beforeReplace, const std::string& afterReplace);
    // Fills {0}..{n} once; the key stays, so a language change shows the bare text again.
    void ReplaceSetText(const std::vector<std::string>& values);
    // The handler builds the text (with numbers, say) and hands it to the setter, now and on every language change.
    void SetByAction(RebuildHandler rebuildHandler);
    void ResetText();

    const std::string& LocalizationKey() const { return localizationKey; }

    template <class V>
    void Reflect(V& v) {
        v("localizationKey", localizationKey);
    }

private:
    void Show(const std::string& shown);

    std::string localizationKey;
    RebuildHandler specialRebuildHandler;
};

}  // namespace game
