#pragma once

namespace app {

// --park-overview: the park camera frames the whole bounds (whatever the zoom limits), the main page is hidden,
// every path-node marker is tinted by its zone (exits larger), every link is drawn as a thin line and the floors'
// names (hidden in play) are shown.
class ParkOverview {
public:
    // Applies the overview at the end of every frame once the park scene is up.
    static void Install();
};

}  // namespace app
