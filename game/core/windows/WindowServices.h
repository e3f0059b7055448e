#pragma once
#include <functional>
#include <string>

#include "game/core/windows/WindowTemplate.h"

namespace game {

// The window framework's links to the services beneath it: the asset service that loads
// "WindowPrefab/" + key + ".prefab" (completing in a later frame, with an empty template when it is missing) and
// the sound player's common click and close sounds (volume 1). Start-up connects them; without a loader every template counts as missing, without a player windows are silent.
class WindowServices {
public:
    using PrefabLoaded = std::function<void(WindowTemplate)>;
    using PrefabLoader = std::function<void(const std::string& key, PrefabLoaded loaded)>;

    static inline PrefabLoader getWindowPrefab;
    static inline std::function<void()> playCommonClickSound;
    static inline std::function<void()> playCloseSound;

    // Forwards to getWindowPrefab; without one, reports an empty template at once.
    static void GetWindowPrefab(const std::string& key, PrefabLoaded loaded);
    static void PlayCommonClickSound();
    static void PlayCloseSound();
};

}  // namespace game
