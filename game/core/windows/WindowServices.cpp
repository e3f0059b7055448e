/*
 * Tests each hook before calling it, because an empty std::function throws when called. A load
 * must still answer its caller, while a sound can simply be skipped.
 */
#include "game/core/windows/WindowServices.h"

#include "game/core/util/LogUtil.h"

namespace game {

void WindowServices::GetWindowPrefab(const std::string& key, PrefabLoaded loaded) {
    if (getWindowPrefab) {
        getWindowPrefab(key, std::move(loaded));
        return;
    }
    LogUtil::LogErr("window templates cannot load: no asset service is connected");
    if (loaded) loaded(nullptr);
}

void WindowServices::PlayCommonClickSound() {
    if (playCommonClickSound) playCommonClickSound();
}

void WindowServices::PlayCloseSound() {
    if (playCloseSound) playCloseSound();
}

}  // namespace game
