/*
 * Keeps a Text in step with its key. Setters store the key or a handler and show the result at
 * once, while a language change goes through ResetText, which uses the handler if there is one and
 * the key otherwise. Replacements and filled values are not stored, so they do not outlast a
 * language change.
 */
#include "game/core/localisation/LocalizationText.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/localisation/LocalizationMgr.h"
#include "game/core/util/StrUtil.h"

namespace game {

void LocalizationText::Awake() {
    LocalizationMgr::Instance().languageChange.AddListener(
        PlainEvent::Listener::Method(this, &LocalizationText::ResetText));
    if (!localizationKey.empty()) ResetText();
}

void LocalizationText::OnDestroy() {
    LocalizationMgr::Instance().languageChange.RemoveListener(
        PlainEvent::Listener::Method(this, &LocalizationText::ResetText));
}

std::string LocalizationText::GetCurDisplayText() const {
    return LocalizationMgr::Instance().GetTextString(localizationKey);
}

void LocalizationText::SetByKey(const std::string& key1) {
    localizationKey = key1;
    Show(GetCurDisplayText());
}

void LocalizationText::SetByKeyReplaceStr(const std::string& key1, const std::string& beforeReplace,
                                          const std::string& afterReplace) {
    localizationKey = key1;
    std::string shown = GetCurDisplayText();
    // An empty pattern matches at every position, so the loop below would never end.
    if (!beforeReplace.empty()) {
        // The search resumes behind the inserted text, so a replacement containing the pattern is
        // not replaced again: x to xx in "axb" hits at 1 and goes on at 3.
        for (size_t at = shown.find(beforeReplace); at != std::string::npos;
             at = shown.find(beforeReplace, at + afterReplace.size()))
            shown.replace(at, beforeReplace.size(), afterReplace);
    }
    Show(shown);
}

void LocalizationText::ReplaceSetText(const std::vector<std::string>& values) {
    Show(StrUtil::ReplacePlaceHolders(GetCurDisplayText(), values));
}

void LocalizationText::SetByAction(RebuildHandler rebuildHandler) {
    specialRebuildHandler = std::move(rebuildHandler);
    ResetText();
}

void LocalizationText::ResetText() {
    if (!specialRebuildHandler) {
        Show(GetCurDisplayText());
        return;
    }
    // The handler may keep the setter and call it later, so the setter checks that this component
    // still exists.
    eng::Ref<LocalizationText> self(this);
    specialRebuildHandler([self](const std::string& built) {
        if (auto* text = self.Get()) text->Show(built);
    });
}

void LocalizationText::Show(const std::string& shown) {
    if (auto* text = GetComponent<eng::Text>()) text->SetText(shown);
}

}  // namespace game
