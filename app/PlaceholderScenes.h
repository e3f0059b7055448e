#pragma once

namespace app {

// "Init" (a boot object that is kept and switches to "Game") and an empty "Game", built in code until the
// scene files exist.
class PlaceholderScenes {
public:
    static void Register();
};

}  // namespace app
