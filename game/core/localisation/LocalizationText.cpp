#include "game/core/localisation/LocalizationText.h"

#include "game/core/localisation/LocalizationMgr.h"
#include "game/core/util/StrUtil.h"

namespace game {

std::string LocalizationText::GetCurDisplayText() const {
    return LocalizationMgr::Instance().GetTextString(localizationKey);
}

void LocalizationText::SetByKey(const std::string& key1) {
    localizationKey = key1;
    text = GetCurDisplayText();
}

void LocalizationText::SetByKeyReplaceStr(const std::string& key1, const std::string& beforeReplace,
                                          const std::string& afterReplace) {
    localizationKey = key1;
    text = GetCurDisplayText();
    if (beforeReplace.empty()) return;
    for (size_t at = text.find(beforeReplace); at != std::string::npos;
         at = text.find(beforeReplace, at + afterReplace.size()))
        text.replace(at, beforeReplace.size(), afterReplace);
}

void LocalizationText::ReplaceSetText(const std::vector<std::string>& values) {
    text = StrUtil::ReplacePlaceHolders(GetCurDisplayText(), values);
}

void LocalizationText::SetByAction(RebuildHandler rebuildHandler) {
    specialRebuildHandler = std::move(rebuildHandler);
    ResetText();
}

void LocalizationText::ResetText() {
    if (!specialRebuildHandler) {
        text = GetCurDisplayText();
        return;
    }
    specialRebuildHandler([this](const std::string& built) { text = built; });
}

}  // namespace game
