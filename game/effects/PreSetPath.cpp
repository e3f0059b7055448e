/*
 * Holds the preset flights in two lists, each built on its first request and shared by later
 * callers; the downward list is computed from the upward one, so a change to UpList reaches both.
 */
#include "game/effects/PreSetPath.h"

namespace game {

const std::vector<PreSetPath>& PreSetPath::UpList() {
    // Neighbours form pairs mirrored in x: 0.4 is followed by -0.4 with the same y values.
    static const std::vector<PreSetPath> list = {
        {0.4f, 0.1f, 0.8f, 1, 1.3f, 3.5f},    {-0.4f, 0.1f, -0.8f, 1, -1.3f, 3.5f}, {0.6f, 0, 1, 1, 1.8f, 3.5f},
        {-0.6f, 0, -1, 1, -1.8f, 3.5f},       {0.2f, 0.2f, 0.5f, 1, 1, 3},          {-0.2f, 0.2f, -0.5f, 1, -1, 3},
        {0, 0, 0.2f, 1, 0.5f, 3},             {0, 0, -0.2f, 1, -0.5f, 3},           {0.2f, -0.3f, 0.2f, 1.5f, 0.5f, 3.5f},
        {-0.2f, -0.3f, -0.2f, 1.5f, -0.5f, 3.5f}, {0.3f, -0.1f, 1, 1, 1.5f, 3},     {-0.3f, -0.1f, -1, 1, -1.5f, 3},
        {0.5f, -0.3f, 0.9f, 1, 1.2f, 4},      {-0.5f, -0.3f, -0.9f, 1, -1.2f, 4},
    };
    return list;
}

const std::vector<PreSetPath>& PreSetPath::DownList() {
    static const std::vector<PreSetPath> list = [] {
        std::vector<PreSetPath> down;
        // Order is kept, so equal indexes are opposites: the first flight's end (1.3, 3.5) becomes
        // (-1.3, -3.5).
        for (const PreSetPath& p : UpList())
            down.emplace_back(-p.initPosOffset.x, -p.initPosOffset.y, -p.path2.x, -p.path2.y, -p.path3.x,
                              -p.path3.y);
        return down;
    }();
    return list;
}

}  // namespace game
